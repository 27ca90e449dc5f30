// Whether a file is a standard MIDI file the synthesizer can play. The game checks a tune before
// it counts as open, so a file that is not MIDI fails the open as it would on any sequencer
// instead of opening as a piece that plays nothing.
#pragma once

#include <QByteArray>

namespace quorndel::media {

// True for a standard MIDI file (format 0, 1 or 2) with a header of its own size, a tempo-based
// time division, at least one and at most 128 tracks (the most the synthesizer's player
// takes), and only well-formed events inside each track chunk. Chunks of other kinds are skipped
// as the standard asks; bytes past the last track are ignored.
bool isPlayableMidi(const QByteArray& bytes);

// The standard MIDI file a tune's file holds. Many files from the classic desktop are wrapped in
// RIFF: a RIFF file of form RMID, whatever its extension, holds the standard MIDI file in its
// "data" chunk, which is returned. An RMID file without a whole data chunk gives nothing; any
// other file is returned as it is.
QByteArray standardMidiFileOf(const QByteArray& bytes);

} // namespace quorndel::media
