// The window framework must not know any particular window.
#include "form2_help.h"

int frameworkUsesAWindow() {
    return sizeof(quorndel::windows::Form2);
}
