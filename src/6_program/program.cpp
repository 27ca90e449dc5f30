#include "program.h"

#include "2_layouts/forms.h"
#include "3_services/media/fluidsynth_device.h"
#include "4_framework/form_window.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form2_help.h"
#include "5_windows/form3_rules.h"
#include "5_windows/form4_about.h"
#include "5_windows/form5_music_settings.h"
#include "5_windows/form6_note.h"
#include "5_windows/form7_form8_scenes.h"
#include "5_windows/form9_error.h"
#include "5_windows/store_reset.h"

#include <QDir>
#include <QMessageBox>
#include <QScopedValueRollback>

namespace quorndel::app {
namespace {

template <class Service, class Own> Service* either(Service* given, std::unique_ptr<Own>& own) {
    return given != nullptr ? given : own.get();
}

void showMessage(framework::Form& over, const QString& text) {
    QWidget* window = over.window();
    QMessageBox box(QMessageBox::Information, window != nullptr ? window->windowTitle() : QString(),
                    text, QMessageBox::Ok, window);
    box.exec();
}

void showUnusableStore(const QString&, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"), message, QMessageBox::Ok);
    box.exec();
}

} // namespace

QString blockedSettingsFileMessage(const QString& file) {
    return QStringLiteral(
               "游戏无法写入它的设置文件：\n%1\n\n这个位置上有别的东西（例如一个文件夹），游戏"
               "不会替换它。请把它移走，然后重新启动游戏。")
        .arg(QDir::toNativeSeparators(file));
}

QString fullDiskMessage(const QString& folder) {
    return QStringLiteral(
               "磁盘已满，这次的更改没有保存。设置文件夹：\n%1\n\n请在这个磁盘上腾出一些空间"
               "后再试。")
        .arg(QDir::toNativeSeparators(folder));
}

QString unusableStoreMessage(const QString& folder) {
    return QStringLiteral(
               "游戏无法读写它的设置文件夹：\n%1\n\n请确认这个文件夹存在，并且您有权限在其中"
               "写入文件，然后重新启动游戏。")
        .arg(QDir::toNativeSeparators(folder));
}

Program::Program(ProgramServices services)
    : store_(store::ProgramFolder(services.programFolder)),
      ownLinks_(services.links == nullptr ? std::make_unique<desktop::DesktopLinkOpener>()
                                          : nullptr),
      links_(either(services.links, ownLinks_)),
      ownRandom_(services.random == nullptr ? std::make_unique<game::ClockSeededRandom>()
                                            : nullptr),
      random_(either(services.random, ownRandom_)),
      ownMedia_(services.media == nullptr ? std::make_unique<media::FluidSynthDevice>() : nullptr),
      media_(either(services.media, ownMedia_)),
      reportUnusableStore_(services.reportUnusableStore ? services.reportUnusableStore
                                                        : &showUnusableStore),
      tellPlayer_(services.tellPlayer ? services.tellPlayer : &showMessage),
      form1_(std::make_unique<windows::Form1>(*this)),
      form2_(std::make_unique<windows::Form2>(*this)),
      form3_(std::make_unique<windows::Form3>(*this)),
      form4_(std::make_unique<windows::Form4>(*this)),
      form5_(std::make_unique<windows::Form5>(*this)),
      form6_(std::make_unique<windows::Form6>(*this)),
      form7_(std::make_unique<windows::Form7>(*this)),
      form8_(std::make_unique<windows::Form8>(*this)),
      form9_(std::make_unique<windows::Form9>(*this)) {
    windows_.setMainForm(*form1_);
    windows_.handlers().setHandlerFailureHook(
        [this](std::exception_ptr failure) { handlerFailed(failure); });
    form7_->setOther(*form8_);
    form8_->setOther(*form7_);
}

Program::~Program() = default;

void Program::tellPlayer(framework::Form& over, const QString& text) {
    tellPlayer_(over, text);
}

framework::Form& Program::form(int number) {
    framework::Form* const forms[] = {form1_.get(), form2_.get(), form3_.get(),
                                      form4_.get(), form5_.get(), form6_.get(),
                                      form7_.get(), form8_.get(), form9_.get()};
    return *forms[number - 1];
}

bool Program::start() {
    if (!store_.storeFolderUsable()) {
        const QString folder = store_.folder().storeFolder();
        endForUnusableStore(folder, unusableStoreMessage(folder));
        return false;
    }
    windows_.open(*form1_);
    return !windows_.hasEnded(); // the start may already have ended the game, with its message
}

void Program::handlerFailed(std::exception_ptr failure) {
    if (repairing_) {
        return; // the repair under way is the answer, whatever the windows it closes run into
    }
    try {
        std::rethrow_exception(failure);
    } catch (const store::StoreReadError&) {
        repairStore();
    } catch (const store::StoreFullError& full) {
        // Every file is whole: resetting them would lose the player's list as soon as one write
        // found room. The handler's later steps are left undone, and the game goes on.
        tellPlayer_(formToTellOver(), fullDiskMessage(full.folder()));
    } catch (const store::StoreWriteError& unwritable) {
        // One settings file that cannot be written is damage the repair mends; only a folder
        // that takes no file at all ends the game.
        if (store_.storeFolderUsable()) {
            repairStore();
        } else {
            endForUnusableStore(unwritable.folder(), unusableStoreMessage(unwritable.folder()));
        }
    } catch (const std::exception& error) {
        qFatal("A handler failed: %s", error.what());
    } catch (...) {
        qFatal("A handler failed");
    }
}

void Program::repairStore() {
    const QScopedValueRollback repairing(repairing_, true);
    try {
        windows::resetStore(*this);
    } catch (const store::StoreFullError& full) {
        endForUnusableStore(full.folder(), fullDiskMessage(full.folder()));
    } catch (const store::StoreWriteError& unwritable) {
        if (store_.storeFolderUsable()) {
            // The folder takes files: what stands in this file's place is what is in the way.
            endForUnusableStore(unwritable.path(), blockedSettingsFileMessage(unwritable.path()));
        } else {
            endForUnusableStore(unwritable.folder(), unusableStoreMessage(unwritable.folder()));
        }
    }
}

void Program::endForUnusableStore(const QString& path, const QString& message) {
    media_->close();
    // Every window goes first, so the message stands alone until the player closes it; then the
    // game ends. The window manager tells it once, however often the folder fails meanwhile.
    windows_.endProgram(1, [this, &path, &message] { reportUnusableStore_(path, message); });
}

framework::Form& Program::formToTellOver() {
    framework::Form* active = windows_.activeForm();
    return active != nullptr ? *active : *form1_;
}

} // namespace quorndel::app
