#include "toolkit_words.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quorndel::framework {

bool installToolkitWords() {
    return installToolkitWords(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool installToolkitWords(const QString& folder) {
    // Always Simplified Chinese, whatever language the desktop speaks: so is the whole game. The
    // toolkit maps the file into memory instead of reading it, so the start hardly notices it.
    auto* translation = new QTranslator(QCoreApplication::instance());
    if (!translation->load(QStringLiteral("qtbase_zh_CN"), folder) ||
        !QCoreApplication::installTranslator(translation)) {
        delete translation;
        return false;
    }
    return true;
}

} // namespace quorndel::framework
