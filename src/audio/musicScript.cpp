/*
 * Plays clips on audio sources added to its own object and keeps the one-shot sources from piling
 * up. The first start in a run makes the object persistent, loads the main menu and launches
 * recycle; PlayAudioClip then appends one-shots to asgroups, and recycle destroys them from the
 * front. Apart from that, update answers Escape by going back one scene, or by messaging the fade
 * panel in the main menu.
 */
#include "audio/musicScript.h"

#include "audio/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void musicScript::start() {
    // The flag is static, so a later instance stops here with listing_ still false, and its
    // one-shots are not listed for recycling.
    if (loaded) {
        return;
    }
    world().markPersistent(gameObject());
    world().loadScene("MainMenu");
    fitCamera();
    loaded = true;
    asgroups.clear();
    listing_ = true;
    startRoutine(recycle());
}

void musicScript::fitCamera() {
    const engine::Input* input = world().service<engine::Input>();
    engine::Camera* camera = engine::Camera::main(world());
    if (!input || !camera) {
        return;
    }
    const engine::Vec2 screen = input->screenSize();
    const float aspect = screen.x / screen.y;
    // The limit is about 1.341: a 1024 x 768 display (1.333) gets 2.3, a 1920 x 1080 one (1.778)
    // gets 2.0.
    if (aspect < kWideAspect) {
        camera->orthographicSize = 2.3f;
    } else if (aspect > 1) {
        camera->orthographicSize = 2.0f;
    }
}

engine::AudioSource& musicScript::addSource(const std::shared_ptr<const engine::AudioClip>& clip,
                                            bool isloop) {
    engine::AudioSource& source = gameObject().addComponent<engine::AudioSource>();
    source.clip = clip;
    source.loop = isloop;
    source.minDistance = 1.0f;
    source.maxDistance = 50.0f;
    source.rolloff = engine::AudioSource::Rolloff::Linear;
    return source;
}

engine::AudioSource* musicScript::PlayAudioClip(
    const std::shared_ptr<const engine::AudioClip>& clip, bool isloop) {
    if (!clip) {
        return nullptr;
    }
    if (isloop) {
        for (engine::AudioSource* source :
             gameObject().getComponentsInChildren<engine::AudioSource>(true)) {
            // Compares names, not pointers, because GameManager looks the clip up anew on every
            // play.
            if (source->clip && source->clip->name() == clip->name()) {
                source->play();
                return source;
            }
        }
    }
    engine::AudioSource& source = addSource(clip, isloop);
    source.play();
    if (!isloop && listing_) {
        asgroups.emplace_back(&source);
    }
    return &source;
}

engine::Routine musicScript::recycle() {
    for (;;) {
        co_await engine::waitSeconds(kRecyclePeriod);
        // With 31 listed, 15 go and 16 stay; the batch must not exceed kMaxListed + 1, or the loop
        // would index past the end.
        if (asgroups.size() > kMaxListed) {
            for (std::size_t i = 0; i < kRecycleBatch; ++i) {
                if (engine::AudioSource* source = asgroups[i].get()) {
                    source->destroy();
                }
            }
            asgroups.erase(asgroups.begin(), asgroups.begin() + kRecycleBatch);
        }
    }
}

void musicScript::update() {
    const engine::Input* input = world().service<engine::Input>();
    if (!input || !input->pressed(engine::Key::Escape)) {
        return;
    }
    // Done before the scene is looked at, so Escape restores normal speed in any scene.
    world().time().setTimeScale(1);
    const std::string scene = world().activeSceneName();
    engine::log().line(scene);
    if (scene == "Game") {
        GameManager::getInstance().stopAllSFX();
        world().loadScene("LevelMenu");
    } else if (scene == "LevelMenu") {
        GameManager::getInstance().stopAllSFX();
        world().loadScene("MainMenu");
    } else if (scene == "MainMenu") {
        if (engine::GameObject* fade = world().find("PanelFade")) {
            fade->sendMessage("exit");
        }
    }
}
