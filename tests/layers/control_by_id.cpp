// A window names its controls and menu items by the ids of its own table. Built as it stands, this
// file names them rightly; with CONTROL_MISSPELT, MENU_ITEM_MISSPELT or ANOTHER_WINDOWS_CONTROL it
// must not build.
#include "2_layouts/form1_ids.h"
#include "2_layouts/form2_ids.h"
#include "4_framework/form.h"

#include <QAction>
#include <QWidget>

using Board = quorndel::framework::FormOf<quorndel::layout::form1::Control,
                                          quorndel::layout::form1::MenuItem>;
namespace form1 = quorndel::layout::form1;
namespace form2 = quorndel::layout::form2;

QWidget* newGameButton(const Board& board) {
#if defined(CONTROL_MISSPELT)
    return board.control(form1::Comand1);
#elif defined(ANOTHER_WINDOWS_CONTROL)
    return board.control(form2::Command1); // the help launcher's, not the board's
#else
    return board.control(form1::Command1);
#endif
}

QAction* rulesItem(const Board& board) {
#if defined(MENU_ITEM_MISSPELT)
    return board.menuItem(form1::gametxt);
#else
    return board.menuItem(form1::gametext);
#endif
}
