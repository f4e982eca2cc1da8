/*
 * Fills and searches a class table: settings are matched by exact name in declaration order, while
 * handlers sit in a vector indexed by message id.
 */
#include "engine/core/ClassInfo.h"

#include <stdexcept>

namespace engine {

const SettingInfo* ClassInfo::setting(std::string_view name) const {
    for (const SettingInfo& s : settings_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

void ClassInfo::addSetting(SettingInfo setting) {
    if (this->setting(setting.name)) {
        throw std::logic_error(name_ + " declares the setting '" + setting.name + "' twice");
    }
    settings_.push_back(std::move(setting));
}

void ClassInfo::addHandler(Message message, MessageHandler handler) {
    // Ids skipped by the resize keep an empty call, which handler() treats as unanswered; id 5 on
    // an empty table makes six slots.
    if (handlers_.size() <= message.id()) {
        handlers_.resize(message.id() + 1);
    }
    handlers_[message.id()] = std::move(handler);
}

}  // namespace engine
