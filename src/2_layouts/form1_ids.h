#pragma once

// Form1, the game board: the ids of its controls and menu items, in the order of its layout table.

#include "layout_ids.h"

// clang-format off
#define QUORNDEL_FORM1_CONTROLS(control) \
    control(Command8) control(Command7) control(Command6) control(Command5) control(Command4) \
    control(Command3) control(Command2) control(Command1) control(Text5) control(Text4) \
    control(Text3) control(Text2) control(Text1) control(congming) control(jiushi) \
    control(biehuixin) control(shuzi) control(daanshi) control(gameover) control(wocishu) \
    control(ci) control(niyicaile) control(Label3) control(Label2) control(Image10) \
    control(Image9) control(Image8) control(Image7) control(Image6) control(Image5) \
    control(Image4) control(Image3) control(Image2) control(Image1) control(Label1) \
    control(Timer1)
#define QUORNDEL_FORM1_MENU(item) \
    item(game) item(newg) item(key) item(feng) item(quit) item(tool) item(music) item(mymusic) \
    item(sheding) item(operate) item(ok) item(no) item(help) item(gametext) item(gengxin) \
    item(guanyu) item(MiGong) item(mGreen) item(mRedBlue)
// clang-format on

namespace quorndel::layout::form1 {

QUORNDEL_LAYOUT_IDS(Control, QUORNDEL_FORM1_CONTROLS)
QUORNDEL_LAYOUT_IDS(MenuItem, QUORNDEL_FORM1_MENU)

} // namespace quorndel::layout::form1
