#pragma once

#include <QString>

namespace quorndel::framework {

// The words the toolkit writes itself (a message box's 确定, the 复制 and 全选 of a text box's
// menu) in Simplified Chinese, as everything else in the game, from the toolkit's own translation
// (Debian ships it in qt6-translations-l10n). Call once the application exists. Where the
// translation is not installed, those words stay in English and the game plays on: false then.
bool installToolkitWords();

// The same from a folder of translations of the caller's choice.
bool installToolkitWords(const QString& folder);

} // namespace quorndel::framework
