// The synthesizer's instruments for a piece: loaded and held while it is the piece, and let go,
// samples and all, when it goes (see synth_renderer.h).
#include "fluidsynth_library.h"
#include "synth_renderer.h"

#include <algorithm>

namespace quorndel::media {
namespace {

constexpr int kBankSelect = 0;
constexpr int kBankSelectFine = 32;
// Past every bank a MIDI message can name (banks have 14 bits): a soundfont moved this far up
// has no instrument for any channel to choose.
constexpr int kOutOfReachBankOffset = 1 << 14;
// One block of the synthesizer, rendered to let voices that were cut finish.
constexpr int kSynthBlock = 64;
constexpr int kAllChannels = -1;

} // namespace

void SynthRenderer::resetChannels() {
    // A reset gives every channel its start-up instrument, which would load piano and drums
    // whether the next piece plays them or not: the soundfont is moved out of reach meanwhile, so
    // the channels come out of it with none.
    fluid_->fluid_synth_set_bank_offset(synth_, soundfontId_, kOutOfReachBankOffset);
    fluid_->fluid_synth_system_reset(synth_);
    fluid_->fluid_synth_set_bank_offset(synth_, soundfontId_, 0);
}

void SynthRenderer::loadInstruments(const TuneInstruments& instruments) {
    // The piece's choices are played through the synthesizer, which picks each instrument as the
    // player will (with its own rules for banks, drums and missing instruments), and every
    // instrument picked is held. Nothing sounds meanwhile: no note is played.
    const auto chooseStartInstruments = [this, &instruments] {
        for (const int channel : instruments.channelsOnStartInstrument) {
            fluid_->fluid_synth_program_change(synth_, channel, 0);
        }
    };
    chooseStartInstruments();
    for (const int channel : instruments.channelsOnStartInstrument) {
        holdChannelInstrument(channel);
    }
    const int channels = fluid_->fluid_synth_count_midi_channels(synth_);
    for (const InstrumentEvent& event : instruments.events) {
        switch (event.kind) {
        case InstrumentEvent::Kind::BankSelect:
            fluid_->fluid_synth_cc(synth_, event.channel, kBankSelect, event.value);
            break;
        case InstrumentEvent::Kind::BankSelectFine:
            fluid_->fluid_synth_cc(synth_, event.channel, kBankSelectFine, event.value);
            break;
        case InstrumentEvent::Kind::ProgramChange:
            fluid_->fluid_synth_program_change(synth_, event.channel, event.value);
            holdChannelInstrument(event.channel);
            break;
        case InstrumentEvent::Kind::SystemExclusive:
            fluid_->fluid_synth_sysex(synth_, event.data.constData(),
                                      static_cast<int>(event.data.size()), nullptr, nullptr,
                                      nullptr, 0);
            for (int channel = 0; channel < channels; ++channel) {
                holdChannelInstrument(channel);
            }
            break;
        }
    }
    // The piece begins from the start-up state, with instruments on the channels that play
    // before choosing one; those are held, so choosing them loads nothing more.
    resetChannels();
    chooseStartInstruments();
}

void SynthRenderer::holdChannelInstrument(int channel) {
    fluid_preset_t* preset = fluid_->fluid_synth_get_channel_preset(synth_, channel);
    if (preset == nullptr) {
        return;
    }
    const HeldInstrument instrument{
        fluid_->fluid_sfont_get_id(fluid_->fluid_preset_get_sfont(preset)),
        fluid_->fluid_preset_get_banknum(preset), fluid_->fluid_preset_get_num(preset)};
    if (std::find(held_.begin(), held_.end(), instrument) == held_.end() &&
        fluid_->fluid_synth_pin_preset(synth_, instrument.soundfontId, instrument.bank,
                                       instrument.program) == FLUID_OK) {
        held_.push_back(instrument);
    }
}

void SynthRenderer::releaseInstruments() {
    // Every voice is cut first, and rendered to its end (one block, never heard): a voice lets
    // go of its sample only then, and a voice that the reset cuts instead keeps it.
    fluid_->fluid_synth_all_sounds_off(synth_, kAllChannels);
    float left[kSynthBlock] = {};
    float right[kSynthBlock] = {};
    float* effects[] = {left, right, left, right};
    float* dry[] = {left, right};
    fluid_->fluid_synth_process(synth_, kSynthBlock, 4, effects, 2, dry);
    resetChannels();
    for (const HeldInstrument& instrument : held_) {
        fluid_->fluid_synth_unpin_preset(synth_, instrument.soundfontId, instrument.bank,
                                         instrument.program);
    }
    held_.clear();
}

} // namespace quorndel::media
