// The game board: window settings, every control and the menu tree.

#include "form1_ids.h"
#include "forms.h"

namespace quorndel::layout {
namespace {

// The fonts shared by several rows. kMessageFont is the default of messageLabel() and is also
// given to Label1. kCountFont differs from it only in size and is passed to the wocishu label
// alone.
constexpr FontChoice kButtonFont{"宋体", 15.75, true};
constexpr FontChoice kDigitFont{"宋体", 24, true};
constexpr FontChoice kMessageFont{"楷体_GB2312", 15, true};
constexpr FontChoice kCountFont{"楷体_GB2312", 15.75, true};
constexpr FontChoice kTitleFont{"宋体", 10.5, false};

// kGreyText is systemColour(17) and is the background of all four digit boxes. The four text
// colours tell the boxes apart: red for Text2, orange for Text3, blue for Text4 and green for
// Text5.
constexpr Colour kButtonFace = rgb(224, 224, 224);
constexpr Colour kGreyText = systemColour(17);
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kOrange = rgb(255, 128, 0);
constexpr Colour kBlue = rgb(0, 0, 255);
constexpr Colour kGreen = rgb(0, 192, 0);
constexpr Colour kMagenta = rgb(255, 0, 255);

// kPictureArea is shared by the eight face images, so they all sit on one spot. kMessageArea is
// shared by Image10, Image9 and Label1, which follow one another in that stacking order.
constexpr Place kPictureArea{2640, 240, 1920, 1920};
constexpr Place kMessageArea{180, 3120, 1575, 1335};

// Every digit box gets the same size and the same second coordinate, 2280, so only left differs.
// The callers step it by 840, from 2040 for Text2 to 4560 for Text5. maxLength 1 matches
// ScoreGuess, which only ever matches a box text of exactly one character.
constexpr ControlRow digitBox(std::string_view name, int left, Colour colour, int tabIndex,
                              std::string_view accessibleName) {
    // Designated initializers must name the members in ControlRow's declaration order. A field
    // added here must therefore go in that order, and any member left unnamed keeps ControlRow's
    // own default.
    return {.name = name,
            .kind = ControlKind::TextBox,
            .place = {left, 2280, 615, 615},
            .accessibleName = accessibleName,
            .pointer = 8,
            .tabIndex = tabIndex,
            .locked = true,
            .foreground = colour,
            .background = kGreyText,
            .font = kDigitFont,
            .alignment = Alignment::Centre,
            .maxLength = 1,
            .border = Border::Sunken};
}

// The words become the accessible name, not the text. Command2, Command3 and Command4 are passed
// enabled = false. This matches the menu items ok, no and key, which also start disabled, so a
// change to one side usually needs the same change on the other.
constexpr ControlRow gameButton(std::string_view name, Place place, std::string_view words,
                                std::string_view picture, bool enabled, int tabIndex, int pointer) {
    // pointer and tabIndex come straight from the caller. Command1 alone gets tab index 0, so
    // focus starts on it.
    return {.name = name,
            .kind = ControlKind::PictureButton,
            .place = place,
            .accessibleName = words,
            .picture = picture,
            .pointer = pointer,
            .tabIndex = tabIndex,
            .enabled = enabled,
            .background = kButtonFace,
            .font = kButtonFont};
}

// Each message label starts hidden, is transparent over whatever lies below it, and wraps its
// caption. Every label except wocishu uses the default font.
constexpr ControlRow messageLabel(std::string_view name, Place place, std::string_view caption,
                                  Colour colour, FontChoice font = kMessageFont) {
    // The labels are windowless, so their place in kControls decides what they cover. They must
    // stay ahead of the two message pictures and Label1 to be drawn over them.
    return {.name = name,
            .kind = ControlKind::Label,
            .place = place,
            .text = caption,
            .visible = false,
            .foreground = colour,
            .transparent = true,
            .font = font,
            .wordWrap = true};
}

// Every face uses kPictureArea. In kControls only Image3 and Image1 are passed visible = true, and
// Image3 comes first, so it lies over Image1.
constexpr ControlRow face(std::string_view name, std::string_view picture, bool visible,
                          std::string_view accessibleName) {
    // The accessible name is the only text a face carries.
    return {.name = name,
            .kind = ControlKind::Image,
            .place = kPictureArea,
            .accessibleName = accessibleName,
            .picture = picture,
            .visible = visible};
}

// Stacking order, topmost first. The windowed controls (buttons, boxes) never overlap; of the
// windowless ones the message labels lie over the two message pictures, which lie over Label1.
constexpr ControlRow kControls[] = {
    {.name = "Command8",
     .kind = ControlKind::PictureButton,
     .place = {4800, 1920, 150, 195},
     .text = "Command8",
     .accessibleName = "静音",
     .picture = "Form1/Command8.gif",
     .pointer = 2,
     .tabIndex = 12},
    {.name = "Command7",
     .kind = ControlKind::PictureButton,
     .place = {2280, 1920, 150, 195},
     .text = "Command7",
     .accessibleName = "音乐",
     .picture = "Form1/Command7.gif",
     .pointer = 3,
     .tabIndex = 11},
    gameButton("Command6", {4260, 3900, 855, 495}, "退出", "Form1/Command6.jpg", true, 9, 4),
    gameButton("Command5", {3180, 3900, 855, 495}, "帮助", "Form1/Command5.jpg", true, 8, 5),
    gameButton("Command4", {2100, 3900, 855, 495}, "答案", "Form1/Command4.jpg", false, 7, 6),
    gameButton("Command3", {4260, 3180, 855, 495}, "取消", "Form1/Command3.jpg", false, 6, 2),
    gameButton("Command2", {3180, 3180, 855, 495}, "确定", "Form1/Command2.jpg", false, 5, 7),
    gameButton("Command1", {2100, 3180, 855, 495}, "开始", "Form1/Command1.jpg", true, 0, 3),
    digitBox("Text5", 4560, kGreen, 4, "第四位数字"),
    digitBox("Text4", 3720, kBlue, 3, "第三位数字"),
    digitBox("Text3", 2880, kOrange, 2, "第二位数字"),
    digitBox("Text2", 2040, kRed, 1, "第一位数字"),
    {.name = "Text1",
     .kind = ControlKind::TextBox,
     .place = {180, 120, 1575, 2775},
     .accessibleName = "记录板",
     .pointer = 8,
     .tabIndex = 10,
     .locked = true,
     .foreground = rgb(0, 0, 192),
     .background = rgb(255, 255, 128),
     .multiLine = true,
     .border = Border::Sunken},
    messageLabel("congming", {240, 3240, 1575, 315}, "你真聪明！", kBlue),
    messageLabel("jiushi", {240, 3660, 1575, 315}, "答案就是：", kBlue),
    messageLabel("biehuixin", {420, 3240, 1275, 375}, "别灰心！", kOrange),
    messageLabel("shuzi", {600, 4020, 735, 315}, "1234", kRed),
    messageLabel("daanshi", {420, 3600, 1275, 315}, "答案是：", kOrange),
    messageLabel("gameover", {240, 3180, 1515, 555}, "Game Over", kRed),
    messageLabel("wocishu", {900, 3660, 195, 375}, "1", kBlue, kCountFont),
    messageLabel("ci", {840, 4080, 315, 375}, "次", kMagenta),
    messageLabel("niyicaile", {360, 3240, 1275, 375}, "你已猜了", kMagenta),
    {.name = "Label3",
     .kind = ControlKind::Label,
     .place = {4680, 1680, 495, 255},
     .text = "静音",
     .foreground = kRed,
     .transparent = true,
     .font = kTitleFont,
     .wordWrap = true},
    {.name = "Label2",
     .kind = ControlKind::Label,
     .place = {2160, 1680, 495, 255},
     .text = "音乐",
     .foreground = kBlue,
     .transparent = true,
     .font = kTitleFont,
     .wordWrap = true},
    {.name = "Image10",
     .kind = ControlKind::Image,
     .place = kMessageArea,
     .accessibleName = "开始猜了",
     .picture = "Form1/Image10.gif",
     .visible = false},
    {.name = "Image9",
     .kind = ControlKind::Image,
     .place = kMessageArea,
     .accessibleName = "欢迎光临",
     .picture = "Form1/Image9.gif"},
    face("Image8", "Form1/Image8.gif", false, "金币眼笑脸"),
    face("Image7", "Form1/Image7.gif", false, "戴花的满足笑脸"),
    face("Image6", "Form1/Image6.gif", false, "喷火的怒脸"),
    face("Image5", "Form1/Image5.gif", false, "吃惊的脸"),
    face("Image4", "Form1/Image4.gif", false, "大笑的脸"),
    face("Image3", "Form1/Image3.gif", true, "着急的红脸蛋"),
    face("Image2", "Form1/Image2.gif", false, "苍白的骷髅脸"),
    face("Image1", "Form1/Image1.gif", true, "举拳的黑披风小球"),
    {.name = "Label1",
     .kind = ControlKind::Label,
     .place = kMessageArea,
     .accessibleName = "公告栏",
     .visible = false,
     .foreground = kMagenta,
     .transparent = true,
     .font = kMessageFont,
     .border = Border::Single,
     .wordWrap = true},
    {.name = "Timer1", .kind = ControlKind::Timer, .interval = 123},
};

// The tree is written flat and in order, each row carrying its depth in level. mymusic appears
// eleven times, told apart by index 0 to 10. Only index 0 has a caption and starts visible. The
// key, ok and no rows start disabled, like their buttons.
constexpr MenuRow kMenu[] = {
    {.name = "game", .level = 1, .caption = "游戏(&G)"},
    {.name = "newg", .level = 2, .caption = "新游戏(&N)", .shortcut = "Ctrl+N"},
    {.name = "key", .level = 2, .caption = "答案(&A)", .shortcut = "Ctrl+A", .enabled = false},
    {.name = "feng", .level = 2, .caption = "-"},
    {.name = "quit", .level = 2, .caption = "退出(&Q)", .shortcut = "Ctrl+Q"},
    {.name = "tool", .level = 1, .caption = "设置(&T)"},
    {.name = "music", .level = 2, .caption = "背景音乐(&M)"},
    {.name = "mymusic",
     .index = 0,
     .level = 3,
     .caption = "======请选择音乐======",
     .checkable = true},
    {.name = "mymusic", .index = 1, .level = 3, .visible = false, .checkable = true},
    {.name = "mymusic", .index = 2, .level = 3, .visible = false, .checkable = true},
    {.name = "mymusic", .index = 3, .level = 3, .visible = false, .checkable = true},
    {.name = "mymusic", .index = 4, .level = 3, .visible = false, .checkable = true},
    {.name = "mymusic", .index = 5, .level = 3, .visible = false, .checkable = true},
    {.name = "mymusic", .index = 6, .level = 3, .visible = false, .checkable = true},
    {.name = "mymusic", .index = 7, .level = 3, .visible = false, .checkable = true},
    {.name = "mymusic", .index = 8, .level = 3, .visible = false, .checkable = true},
    {.name = "mymusic", .index = 9, .level = 3, .visible = false, .checkable = true},
    {.name = "mymusic", .index = 10, .level = 3, .visible = false, .checkable = true},
    {.name = "sheding", .level = 2, .caption = "音乐设定(&S)..."},
    {.name = "operate", .level = 1, .caption = "操作(&O)"},
    {.name = "ok", .level = 2, .caption = "确定(&Y)", .shortcut = "Ctrl+Y", .enabled = false},
    {.name = "no", .level = 2, .caption = "取消(&N)", .shortcut = "Ctrl+X", .enabled = false},
    {.name = "help", .level = 1, .caption = "帮助(&H)"},
    {.name = "gametext", .level = 2, .caption = "游戏规则(&Z)", .shortcut = "Ctrl+Z"},
    {.name = "gengxin", .level = 2, .caption = "检查更新(&J)", .shortcut = "Ctrl+J"},
    {.name = "guanyu", .level = 2, .caption = "关于(&G)", .shortcut = "Ctrl+G"},
    {.name = "MiGong", .level = 1, .caption = "迷宫(&M)"},
    {.name = "mGreen", .level = 2, .caption = "绿色丛林(&C)", .shortcut = "Ctrl+C"},
    {.name = "mRedBlue", .level = 2, .caption = "红蓝密室(&H)", .shortcut = "Ctrl+H"},
};

// Form1 is the only form here that sets a fixed single border. It is also the only one that leaves
// reshow unset, while Form2, Form3 and Form4 use Reshow::Always.
constexpr FormLayout kForm1{
    .window = {.name = "Form1",
               .caption = "Quorndel V1.3 Tumbo版",
               .clientWidth = 5445,
               .clientHeight = 4665,
               .border = WindowBorder::FixedSingle,
               .background = rgb(0, 255, 255),
               .picture = "Form1/background.gif",
               .pointer = 1,
               .font = {"宋体", 14.25, false}},
    .controls = kControls,
    .menu = kMenu,
};

// The ids name the rows, in order.
static_assert(controlsFollow(kControls, form1::kControlNames));
// These checks run at compile time against the name lists in form1_ids.h. A row moved, added or
// removed here without the same change there stops the build.
static_assert(menuFollows(kMenu, form1::kMenuItemNames));

} // namespace

// The reference points at a constexpr object with static storage in this file, so callers may keep
// it for the whole run of the program.
const FormLayout& form1Layout() {
    return kForm1;
}

} // namespace quorndel::layout
