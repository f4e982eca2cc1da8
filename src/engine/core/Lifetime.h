#pragma once
// Weak references. Objects and components own a token; a Ref<T> watches it and reads as empty
// once the target is destroyed, so a reference kept across frames never dangles.

#include <memory>

namespace engine {

// The part of an object or component that references watch. Not copyable: a copy is a new
// object with a life of its own.
class Lifetime {
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() = default;

    // True until the engine has destroyed this object (after the end of the frame of Destroy).
    bool alive() const { return token_ != nullptr; }

  protected:
    // Called by the engine when it destroys the object: every Ref to it reads as empty from now on.
    void endLife() { token_.reset(); }

  private:
    template <class T>
    friend class Ref;
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

// A non-owning reference that reads as empty once its target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) {
            token_ = target->token_;
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or nullptr when there is none or it has been destroyed.
    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* target_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
