// A window must not know the program that puts the windows together.
#include "program.h"

int windowUsesTheProgram() {
    return sizeof(quorndel::app::Program);
}
