/*
 * Checks isPlayableMidi against the fixture's one-second file and against copies with single bytes
 * changed, and checks standardMidiFileOf against RIFF wrappers built with the fixture's riff
 * helper. Every offset comes from the fixture's fixed layout, so a change to how midiFile writes
 * its tempo track moves all the edited bytes below.
 */
#include "3_services/media/midi_file_check.h"
#include "midi_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace quorndel::media {
namespace {

// The fixture's layout: the 14-byte header, then the tempo track (8 + 11 bytes), then the notes.
constexpr int kHeaderSize = 14;
// 14 + 8 + 11 = 33. The tempo track's data is 11 bytes: a 1-byte delta, the 6-byte tempo event, a
// 1-byte end delta and the 3-byte end-of-track event.
constexpr int kNoteTrackStart = kHeaderSize + 8 + 11;

QByteArray validFile() {
    return testing::midiFile(testing::oneSecondPiece());
}

TEST(IsPlayableMidi, AcceptsStandardFiles) {
    EXPECT_TRUE(isPlayableMidi(validFile()));

    // A chunk of an unknown kind before the tracks is skipped, as the standard asks.
    QByteArray withForeignChunk = validFile();
    // Ten bytes go in right after the header: the name "XYZW", the big-endian length 2, and its
    // two bytes of content.
    withForeignChunk.insert(kHeaderSize, QByteArray("XYZW\0\0\0\2ab", 10));
    EXPECT_TRUE(isPlayableMidi(withForeignChunk));

    // Running status: a second note-on without its status byte.
    QByteArray running = validFile();
    ASSERT_EQ(running.mid(kNoteTrackStart, 4), "MTrk");
    // Delta 0 and program change C0 00, then delta 0 and note-on 90 40 60. Delta 0x10 follows with
    // 43 60 and no status byte, so 0x90 carries over. The track closes with delta 0 and FF 2F 00,
    // 14 bytes in all, which matches the 0x0E in the chunk length.
    const QByteArray notes("\x00\xC0\x00\x00\x90\x40\x60\x10\x43\x60\x00\xFF\x2F\x00", 14);
    // The header still counts two tracks, so the replacement note track has to stand exactly where
    // the old one began.
    running = running.left(kNoteTrackStart) + QByteArray("MTrk\0\0\0\x0E", 8) + notes;
    EXPECT_TRUE(isPlayableMidi(running));
}

TEST(IsPlayableMidi, RefusesWhatIsNotAPlayableMidiFile) {
    const QByteArray good = validFile();
    // Each case edits its own copy of the good file, so one change never leaks into the next case.
    auto with = [&](const std::function<void(QByteArray&)>& change) {
        QByteArray bytes = good;
        change(bytes);
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("This is not music, just text saved as .mid\n")},
        {"header only", good.left(kHeaderSize)},
        {"header size not 6", with([](QByteArray& b) { b[7] = 7; })},
        {"format 3", with([](QByteArray& b) { b[9] = 3; })},
        {"no tracks", with([](QByteArray& b) { b[11] = 0; })},
        {"more tracks than present", with([](QByteArray& b) { b[11] = 3; })},
        {"SMPTE time", with([](QByteArray& b) { b[12] = static_cast<char>(0xE7); })},
        {"division 0", with([](QByteArray& b) { b[12] = b[13] = 0; })},
        {"cut in the last track", good.left(good.size() - 1)},
        {"track longer than the file", with([](QByteArray& b) { b[kNoteTrackStart + 6] = 9; })},
        {"data byte where a status belongs, no running status",
         with([](QByteArray& b) { b[kNoteTrackStart + 9] = 0x40; })},
        {"status byte where a data byte belongs",
         with([](QByteArray& b) { b[kNoteTrackStart + 10] = static_cast<char>(0x91); })},
        {"real-time message in a track",
         with([](QByteArray& b) { b[kNoteTrackStart + 9] = static_cast<char>(0xF8); })},
        {"chunk name not text",
         with([](QByteArray& b) { b[kNoteTrackStart] = static_cast<char>(0xC8); })},
    };
    // Offset 9 is the first status byte, after the 8-byte chunk header and a 1-byte delta. The
    // program change lands there because oneSecondPiece chooses program 0 and has no note-off at
    // tick 0.
    ASSERT_EQ(static_cast<unsigned char>(good[kNoteTrackStart + 9]), 0xC0u)
        << "the cases above expect the program change first in the note track";
    for (const auto& c : cases) {
        EXPECT_FALSE(isPlayableMidi(c.bytes)) << c.what;
    }
}

TEST(StandardMidiFileOf, UnwrapsTheDataChunkOfAnRmidFile) {
    using testing::riff;
    const QByteArray midi = validFile();
    const QByteArray odd("abc");
    const struct {
        const char* what;
        QByteArray file;
        QByteArray expected;
    } cases[] = {
        {"a standard MIDI file as it is", midi, midi},
        {"the data chunk alone", riff("RMID", {{"data", midi}}), midi},
        {"after a chunk of odd size and its pad byte",
         riff("RMID", {{"DISP", odd}, {"data", midi}, {"LIST", odd}}), midi},
        {"a RIFF file of another form, as it is", riff("WAVE", {{"data", midi}}),
         riff("WAVE", {{"data", midi}})},
        {"no data chunk", riff("RMID", {{"LIST", odd}}), QByteArray()},
        {"a data chunk cut short", riff("RMID", {{"data", midi}}).chopped(3), QByteArray()},
        {"only the wrapper's header", QByteArray("RIFF\x04\0\0\0RMID", 12), QByteArray()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standardMidiFileOf(c.file), c.expected) << c.what;
    }
    EXPECT_TRUE(isPlayableMidi(standardMidiFileOf(riff("RMID", {{"data", midi}}))));
}

} // namespace
} // namespace quorndel::media
