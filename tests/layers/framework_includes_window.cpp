// The window framework must not know any particular window.
#include "5_windows/form2_help.h"

int frameworkUsesAWindow() {
    return sizeof(quorndel::windows::Form2);
}
