#pragma once
// ProcessRecord<T>: the one T of the process, made (and its init() run) on first use and kept
// until the process ends. Tests drop it to start the next test from a fresh record.

#include <memory>

template <class T>
class ProcessRecord {
  public:
    static T& get() {
        std::unique_ptr<T>& record = slot();
        if (!record) {
            record = std::make_unique<T>();
            record->init();
        }
        return *record;
    }
    static void reset() { slot().reset(); }

  private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> record;
        return record;
    }
};
