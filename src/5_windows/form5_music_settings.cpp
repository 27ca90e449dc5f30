#include "form5_music_settings.h"

#include "2_layouts/forms.h"
#include "3_services/media/media_device.h"
#include "3_services/media/music_file.h"
#include "3_services/media/tune_import.h"
#include "3_services/store/settings_store.h"
#include "4_framework/combo_box.h"
#include "4_framework/window_manager.h"
#include "5_windows/form1/form1.h"
#include "form6_note.h"
#include "game_windows.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace quorndel::windows {
namespace {

constexpr int kListPositions = store::MusicList::kSlots; // at most one entry per slot

// Why a dropped file was not taken, naming it.
QString refusalOf(media::TuneImport outcome, const QString& file) {
    switch (outcome) {
    case media::TuneImport::NotPlayable:
        return QStringLiteral("“%1”不是游戏能播放的 MIDI 音乐文件。").arg(file);
    case media::TuneImport::UnsafeName:
        return QStringLiteral("“%1”的名字不能用作音乐的名字，请给文件改名后再拖进来。").arg(file);
    case media::TuneImport::OtherFileOfThatName:
        return QStringLiteral("“Music”文件夹里已有同名的音乐或文件，“%1”没有替换它。").arg(file);
    case media::TuneImport::DiskFull:
        return QStringLiteral("磁盘已满，“%1”没有复制到“Music”文件夹里。").arg(file);
    case media::TuneImport::CannotCopy:
        return QStringLiteral("无法把“%1”复制到“Music”文件夹里。").arg(file);
    case media::TuneImport::Copied:
    case media::TuneImport::AlreadyThere:
        break;
    }
    return {};
}

} // namespace

Form5::Form5(GameWindows& game)
    : FormOf(game.manager().handlers(), layout::form5Layout()), game_(game), list_(game.store()) {}

void Form5::connectHandlers() {
    // A name is stored as it is shown: the box holds no character the settings files cannot keep.
    combo()->takeOnly(&media::canStandInTuneName);
    // The box tells its three classic events apart itself (see ComboBox): the focus arriving, an
    // entry picked from its list (never a typed name, nor the box losing the focus), a change of
    // its text.
    on(Control::Combo1, &framework::ComboBox::gotFocus, [this] { Combo1_GotFocus(); });
    on(Control::Combo1, &framework::ComboBox::picked, [this] { Combo1_Click(); });
    on(Control::Combo1, &framework::ComboBox::changed, [this] { Combo1_Change(); });
    onClick(Control::Command1, [this] { Command1_Click(); });
    onClick(Control::Command2, [this] { Command2_Click(); });
    onClick(Control::Command3, [this] { Command3_Click(); });
    onClick(Control::Command4, [this] { Command4_Click(); });
    onFilesDropped(&media::hasMidiFileName,
                   [this](const QStringList& files) { Form_OLEDragDrop(files); });
}

framework::ComboBox* Form5::combo() const {
    return control<framework::ComboBox>(Control::Combo1);
}

void Form5::setMusicChecked(int slot, bool checked) {
    // The main window's music menu has items 0..10; a slot beyond them has no item to mark.
    if (slot < 1 || slot > store::MusicList::kSlots || !game_.form1().isLoaded()) {
        return;
    }
    game_.form1().menuItem(Form1::MenuItem::mymusic, slot)->setChecked(checked);
}

void Form5::writeFrontFlag(store::MusicList::FrontFlag flag) {
    if (list_.writeFrontFlag(flag) || toldFlagUnsaved_ || isUnloading()) {
        return;
    }
    toldFlagUnsaved_ = true;
    game_.tellPlayer(*this,
                     QStringLiteral("无法写入文件：\n%1\n\n音乐设定窗口仍可使用，只是这个标记不会"
                                    "被保存。")
                         .arg(QDir::toNativeSeparators(game_.store().toodPath())));
}

void Form5::Form_Activate() {
    writeFrontFlag(store::MusicList::FrontFlag::KeepInFront);
}

void Form5::Form_Deactivate() {
    if (list_.readKeepInFront()) {
        game_.manager().reshow(*this);
    }
}

void Form5::Form_Unload() {
    writeFrontFlag(store::MusicList::FrontFlag::None);
}

void Form5::Combo1_GotFocus() {
    combo()->clearList();
    for (int slot = 1; slot <= store::MusicList::kSlots; ++slot) {
        const QString& name = list_.readName(slot);
        if (!name.isEmpty()) {
            combo()->addToList(name);
        }
    }
}

void Form5::Combo1_Click() {
    setCommandEnabled(Control::Command1, false);
    setCommandEnabled(Control::Command2, true);
}

void Form5::Combo1_Change() {
    const QString text = combo()->text();
    setCommandEnabled(Control::Command1, !text.isEmpty());
    setCommandEnabled(Control::Command2, !text.isEmpty());
    if (!text.isEmpty()) {
        // Letter case counts: "Spring" and "spring" are two tunes.
        for (int position = 0; position < kListPositions; ++position) {
            const bool listed = combo()->listEntry(position) == text;
            setCommandEnabled(Control::Command1, !listed);
            setCommandEnabled(Control::Command2, listed);
            if (listed) {
                break;
            }
        }
    }
    bool allUsed = true;
    bool allFree = true;
    for (int slot = 1; slot <= store::MusicList::kSlots; ++slot) {
        const bool used = !list_.readName(slot).isEmpty();
        allUsed = allUsed && used;
        allFree = allFree && !used;
    }
    if (allUsed) {
        setCommandEnabled(Control::Command1, false);
    } else if (allFree) {
        setCommandEnabled(Control::Command2, false);
    }
}

void Form5::Command1_Click() {
    setCommandEnabled(Control::Command1, false);
    for (int slot = 1; slot <= store::MusicList::kSlots; ++slot) {
        if (list_.readName(slot).isEmpty()) {
            // As typed: not trimmed, not looked for in the Music folder, no extension added.
            list_.writeName(slot, combo()->text());
            break;
        }
    }
    throughToolkit([this] { combo()->setText(QString()); }); // runs the change rule
}

void Form5::Command2_Click() {
    setCommandEnabled(Control::Command2, false);
    QStringList shown;
    for (int position = 0; position < combo()->listCount(); ++position) {
        shown.append(combo()->listEntry(position));
    }
    store::MusicList::Names names;
    for (int slot = 1; slot <= store::MusicList::kSlots; ++slot) {
        names[static_cast<std::size_t>(slot)] = list_.readName(slot);
    }
    const int choice = list_.readChoice();
    const store::MusicList::Deletion deletion =
        store::MusicList::deleting(shown, names, choice, combo()->text(), chosenName_);

    if (deletion.chosenGone) {
        // The chosen tune goes: it stops. The main window still means to play music, and its loop
        // finds nothing open.
        game_.media().close();
    }
    setMusicChecked(choice, false);
    chosenName_ = deletion.chosenName;
    for (int slot = 1; slot <= store::MusicList::kSlots; ++slot) {
        list_.writeName(slot, deletion.names[static_cast<std::size_t>(slot)]);
    }
    if (deletion.newChoice != 0) {
        list_.writeChoice(deletion.newChoice);
    }
    for (const int slot : deletion.checked) {
        setMusicChecked(slot, true);
    }
    combo()->clearList();
    for (const QString& name : deletion.list) {
        combo()->addToList(name);
    }
}

void Form5::Command3_Click() {
    writeFrontFlag(store::MusicList::FrontFlag::NoteInFront);
    game_.manager().open(game_.form6());
}

void Form5::Command4_Click() {
    game_.manager().close(*this);
}

void Form5::Form_OLEDragDrop(const QStringList& files) {
    QString firstTaken;
    QStringList refusals;
    for (const QString& file : files) {
        const QString name = media::tuneNameOf(file);
        const media::TuneImport outcome =
            media::importTune(game_.store().folder().musicFolder(), file, name);
        if (outcome == media::TuneImport::Copied || outcome == media::TuneImport::AlreadyThere) {
            if (firstTaken.isEmpty()) {
                firstTaken = name;
            }
        } else {
            refusals.append(refusalOf(outcome, QFileInfo(file).fileName()));
        }
    }
    if (!firstTaken.isEmpty()) {
        // As if the player had typed it: the change rule offers "添加".
        throughToolkit([&] { combo()->setText(firstTaken); });
    }
    if (!refusals.isEmpty()) {
        game_.tellPlayer(*this, refusals.join(u'\n'));
    }
}

} // namespace quorndel::windows
