// A window must not know the program that puts the windows together.
#include "6_program/program.h"

int windowUsesTheProgram() {
    return sizeof(quorndel::app::Program);
}
