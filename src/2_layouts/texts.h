#pragma once

// The fixed texts of the secondary windows and the studio's own details shown in the About window.
// Each multi-line text keeps its line breaks as CR LF and ends with one after its last line.

#include <string_view>

namespace quorndel::layout {

// The product name with its version and edition, as the title of the About window shows it.
inline constexpr std::string_view kProductName = "Quorndel V1.3 Tumbo版";

// The rules window's text, 30 lines.
inline constexpr std::string_view kRulesText =
    "① 按“开始”键开始游戏（电脑将随机产生\r\n"
    "一个四位数，并且各个位上的数都不相同，\r\n"
    "作为答案）；\r\n"
    "\r\n"
    "② 在四个小方框中输入“0～9”中的四个不同的数字，按“确定”键确认输入，按“取消”键取消输入；\r\n"
    "\r\n"
    "③ 确认输入后，左上方的记录板上就会显示\r\n"
    "你输入的数和电脑的判断“?A?B”（其中?代\r\n"
    "表具体数字。）；\r\n"
    "\r\n"
    "④ 你输入的四个数字中，如果位置和数字都\r\n"
    "正确就为A；如果数字正确，而位置错误就为B\r\n"
    "。猜对为4A。例如，答案为：3462，而你输入\r\n"
    "的数为：9364，则记录板上会显示：\r\n"
    "          “9364 1A2B”\r\n"
    "表示“9364”中有1个数是完全正确的（1A），有2个数字是数字正确而位置错误的（2B）\r\n"
    "\r\n"
    "⑤ 你一共有9次输入的机会，根据记录板上的\r\n"
    "提示来推理出答案，左下角的公告栏会告诉你\r\n"
    "已猜了几次，若9次之内都未猜中，则游戏失\r\n"
    "败，公告栏会公布答案，游戏结束；\r\n"
    "\r\n"
    "⑥ 在猜数字的过程中，如果你想放弃，按“\r\n"
    "答案”键，公告栏上就会显示答案，同时游戏\r\n"
    "结束；\r\n"
    "\r\n"
    "⑦ 游戏结束后，按“开始”键即可进行新一\r\n"
    "轮的游戏；\r\n"
    "\r\n"
    "⑧按“退出”键退出游戏。\r\n";

// The note on the music settings, 13 lines.
inline constexpr std::string_view kNoteText =
    "              音乐设定说明\r\n"
    "\r\n"
    "用户可以从网上下载MID格式的音乐，将下载的音乐放到安装目录下的“Music”文件夹里；\r\n"
    "\r\n"
    "“添加”：在输入框中输入“Music”下任意音乐（不能与现有的重复），按“添加”键完成添加；\r\n"
    "\r\n"
    "“删除”：在下拉框里选择要删除的音乐，按“删除”键，删除音乐记录；\r\n"
    "\r\n"
    "删除音乐记录后，再到“Music”文件夹下，删除对应的音乐文件，完成物理删除；\r\n"
    "\r\n"
    "最多允许的音乐数目为10首；\r\n"
    "\r\n"
    "按“完成”键退出音乐设定，用户可在菜单下选择自己设定的背景音乐。\r\n";

// The error window's message: one paragraph, wrapped by its box.
inline constexpr std::string_view kErrorMessage =
    "对您产生的不便，我感到非常抱歉，这可能这由于游戏的配置文件丢失或被人为改动，导致程序出现错误，"
    "现已启动自动修复功能，请按“重启游戏”键重新启动游戏，或按“关闭”键退出游戏，手动重启游戏。谢谢"
    "！";

// Our studio's details in the About window. The two link labels show the addresses; the window
// opens the homepage address itself and the mail target.
inline constexpr std::string_view kAuthorName = "林晓舟";
inline constexpr std::string_view kStudioName = "晨星游戏工作室";
inline constexpr std::string_view kQqNumber = "384216907";
inline constexpr std::string_view kEmailAddress = "cx@example.org";
inline constexpr std::string_view kHomepageAddress = "http://www.example.org/cx/";
inline constexpr std::string_view kReleaseDate = "2011.02.20";

} // namespace quorndel::layout
