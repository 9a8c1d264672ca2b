#include "sound/Libraries.h"

#include <dlfcn.h>

#include <mutex>

namespace sound {

#define TELKIRAN_DEFINE(name) decltype(&::name) name = nullptr;
TELKIRAN_FLUID_FUNCTIONS(TELKIRAN_DEFINE)
TELKIRAN_PULSE_FUNCTIONS(TELKIRAN_DEFINE)
TELKIRAN_ALSA_FUNCTIONS(TELKIRAN_DEFINE)
TELKIRAN_ESPEAK_FUNCTIONS(TELKIRAN_DEFINE)
#undef TELKIRAN_DEFINE

namespace {

template <typename Function> bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The sound libraries talk a lot on stderr when there is no sound device; the
// game says it once, briefly.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa(void* alsa) {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&ignoreAlsaError);
}

} // namespace

bool openFluidSynth() {
    static const bool opened = [] {
        void* fluid = dlopen(TELKIRAN_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!fluid)
            return false;
        bool ok = true;
#define TELKIRAN_RESOLVE(name) ok = resolve(fluid, #name, name) && ok;
        TELKIRAN_FLUID_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
        if (fluid_set_log_function) {
            for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
                fluid_set_log_function(level, nullptr, nullptr);
        }
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD))
            quietenAlsa(alsa);
        return ok;
    }();
    return opened;
}

bool openPulse() {
    static const bool opened = [] {
        void* pulse = dlopen(TELKIRAN_PULSE_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!pulse)
            return false;
        bool ok = true;
#define TELKIRAN_RESOLVE(name) ok = resolve(pulse, #name, name) && ok;
        TELKIRAN_PULSE_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
        return ok;
    }();
    return opened;
}

bool openAlsa() {
    static const bool opened = [] {
        void* alsa = dlopen(TELKIRAN_ALSA_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!alsa)
            return false;
        quietenAlsa(alsa);
        bool ok = true;
#define TELKIRAN_RESOLVE(name) ok = resolve(alsa, #name, name) && ok;
        TELKIRAN_ALSA_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
        return ok;
    }();
    return opened;
}

bool openEspeak() {
    static const bool opened = [] {
        void* espeak = dlopen(TELKIRAN_ESPEAK_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!espeak)
            return false;
        bool ok = true;
#define TELKIRAN_RESOLVE(name) ok = resolve(espeak, #name, name) && ok;
        TELKIRAN_ESPEAK_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
        return ok;
    }();
    return opened;
}

} // namespace sound
