#include "framework/app/MyConfig.h"

namespace cfg {

const MyConfigSettings& GameSettings() {
    static const MyConfigSettings settings{
        .pid = 101,
        .friendHost = core::String(u"friend.example.invalid"),
        .policyHost = core::String(u"www.example.invalid"),
        .policyFolder = core::String(u"/policy/android/"),
        .faqFolder = core::String(u"/faq/"),
    };
    return settings;
}

}  // namespace cfg
