/*
 * Loads FluidSynth, PulseAudio, ALSA and espeak-ng at run time and fills one function pointer for
 * each function named in the header's lists. Each open function loads its library once, resolves
 * every listed name into its pointer, and answers whether any was missing. ALSA's error messages
 * are muted whenever ALSA is found loaded here.
 */
#include "sound/Libraries.h"

#include "host/LibraryFunctions.h"

#include <dlfcn.h>

#include <mutex>

namespace sound {

// Each pointer has the exact type of the library function it stands for and stays null until its
// open function resolves it.
#define TELKIRAN_DEFINE(name) decltype(&::name) name = nullptr;
TELKIRAN_FLUID_FUNCTIONS(TELKIRAN_DEFINE)
TELKIRAN_PULSE_FUNCTIONS(TELKIRAN_DEFINE)
TELKIRAN_ALSA_FUNCTIONS(TELKIRAN_DEFINE)
TELKIRAN_ESPEAK_FUNCTIONS(TELKIRAN_DEFINE)
#undef TELKIRAN_DEFINE

namespace {

// The sound libraries talk a lot on stderr when there is no sound device; the
// game says it once, briefly.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa(void* alsa) {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up by name rather than listed, so an ALSA without this function stays talkative but
    // still opens.
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&ignoreAlsaError);
}

} // namespace

bool openFluidSynth() {
    // A function-local static is initialised once even when threads call at the same moment; later
    // calls get the stored answer, so a failed open is not tried again.
    static const bool opened = [] {
        void* fluid = dlopen(TELKIRAN_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!fluid)
            return false;
        QStringList missing;
#define TELKIRAN_RESOLVE(name) host::resolveFunction(fluid, #name, name, missing);
        TELKIRAN_FLUID_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
        if (fluid_set_log_function) {
            // Passing a null function for a level turns off FluidSynth's logging at that level.
            for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
                fluid_set_log_function(level, nullptr, nullptr);
        }
        // RTLD_NOLOAD only returns a handle when ALSA is already loaded in the process; it never
        // loads it.
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD))
            quietenAlsa(alsa);
        return missing.isEmpty();
    }();
    return opened;
}

bool openPulse() {
    static const bool opened = [] {
        void* pulse = dlopen(TELKIRAN_PULSE_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!pulse)
            return false;
        QStringList missing;
#define TELKIRAN_RESOLVE(name) host::resolveFunction(pulse, #name, name, missing);
        TELKIRAN_PULSE_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
        return missing.isEmpty();
    }();
    return opened;
}

bool openAlsa() {
    static const bool opened = [] {
        void* alsa = dlopen(TELKIRAN_ALSA_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!alsa)
            return false;
        // Done first, so ALSA is quiet whether or not the resolving succeeds.
        quietenAlsa(alsa);
        QStringList missing;
#define TELKIRAN_RESOLVE(name) host::resolveFunction(alsa, #name, name, missing);
        TELKIRAN_ALSA_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
        return missing.isEmpty();
    }();
    return opened;
}

bool openEspeak() {
    static const bool opened = [] {
        void* espeak = dlopen(TELKIRAN_ESPEAK_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!espeak)
            return false;
        QStringList missing;
#define TELKIRAN_RESOLVE(name) host::resolveFunction(espeak, #name, name, missing);
        TELKIRAN_ESPEAK_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
        return missing.isEmpty();
    }();
    return opened;
}

} // namespace sound
