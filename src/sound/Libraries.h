// The sound libraries, opened at run time rather than at exec: FluidSynth
// alone brings some forty libraries, and the voice's engine a dozen more, so
// they are opened on the threads that first need them, after the splash is
// up. Each function pointer carries the function's own name, so code in
// namespace sound (or that names them with `using`) calls them as usual.
#pragma once

#include <alsa/asoundlib.h>
#include <espeak-ng/speak_lib.h>
#include <fluidsynth.h>
#include <pulse/pulseaudio.h>

#define TELKIRAN_FLUID_FUNCTIONS(X)                                                                                   \
    X(delete_fluid_player) X(delete_fluid_settings) X(delete_fluid_synth) X(fluid_player_add)                      \
    X(fluid_player_get_status) X(fluid_player_play) X(fluid_player_set_loop) X(fluid_player_stop)                  \
    X(fluid_set_log_function) X(fluid_settings_setint) X(fluid_settings_setnum) X(fluid_settings_setstr)           \
    X(fluid_synth_all_sounds_off) X(fluid_synth_set_gain) X(fluid_synth_sfload) X(fluid_synth_system_reset)        \
    X(fluid_synth_write_s16) X(new_fluid_player) X(new_fluid_settings) X(new_fluid_synth)                          \
    X(new_fluid_defsfloader) X(fluid_sfloader_set_callbacks) X(fluid_synth_add_sfloader)
#define TELKIRAN_PULSE_FUNCTIONS(X)                                                                                   \
    X(pa_context_connect) X(pa_context_disconnect) X(pa_context_get_state) X(pa_context_new_with_proplist)         \
    X(pa_context_set_sink_input_volume) X(pa_context_set_state_callback) X(pa_context_unref) X(pa_cvolume_set)     \
    X(pa_operation_cancel) X(pa_operation_unref) X(pa_proplist_free) X(pa_proplist_new) X(pa_proplist_sets) X(pa_stream_begin_write)      \
    X(pa_stream_connect_playback) X(pa_stream_disconnect) X(pa_stream_drain) X(pa_stream_flush)                    \
    X(pa_stream_get_index) X(pa_stream_get_state) X(pa_stream_new_with_proplist) X(pa_stream_set_state_callback)   \
    X(pa_stream_set_started_callback) X(pa_stream_set_write_callback) X(pa_stream_unref) X(pa_stream_write)        \
    X(pa_sw_volume_from_linear) X(pa_threaded_mainloop_free) X(pa_threaded_mainloop_get_api)                       \
    X(pa_threaded_mainloop_in_thread) X(pa_threaded_mainloop_lock) X(pa_threaded_mainloop_new)                     \
    X(pa_threaded_mainloop_set_name) X(pa_threaded_mainloop_signal) X(pa_threaded_mainloop_start)                  \
    X(pa_threaded_mainloop_stop) X(pa_threaded_mainloop_unlock) X(pa_threaded_mainloop_wait)
#define TELKIRAN_ALSA_FUNCTIONS(X)                                                                                    \
    X(snd_pcm_close) X(snd_pcm_drain) X(snd_pcm_drop) X(snd_pcm_hw_params) X(snd_pcm_hw_params_any)                \
    X(snd_pcm_hw_params_free) X(snd_pcm_hw_params_malloc) X(snd_pcm_hw_params_set_access)                          \
    X(snd_pcm_hw_params_set_channels) X(snd_pcm_hw_params_set_format) X(snd_pcm_hw_params_set_period_size_near)    \
    X(snd_pcm_hw_params_set_periods_near) X(snd_pcm_hw_params_set_rate_near) X(snd_pcm_open) X(snd_pcm_prepare)    \
    X(snd_pcm_recover) X(snd_pcm_writei)
#define TELKIRAN_ESPEAK_FUNCTIONS(X)                                                                                  \
    X(espeak_Initialize) X(espeak_SetParameter) X(espeak_SetSynthCallback) X(espeak_SetVoiceByName)                \
    X(espeak_Synth)

namespace sound {

#define TELKIRAN_DECLARE(name) extern decltype(&::name) name;
TELKIRAN_FLUID_FUNCTIONS(TELKIRAN_DECLARE)
TELKIRAN_PULSE_FUNCTIONS(TELKIRAN_DECLARE)
TELKIRAN_ALSA_FUNCTIONS(TELKIRAN_DECLARE)
TELKIRAN_ESPEAK_FUNCTIONS(TELKIRAN_DECLARE)
#undef TELKIRAN_DECLARE

// Each opens its library once, from any thread; true when every function
// was found. Later calls return the first answer.
bool openFluidSynth();
bool openPulse();
bool openAlsa();
bool openEspeak();

} // namespace sound
