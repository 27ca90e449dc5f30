#pragma once

// The layout tables of the nine windows, one function each.

#include "layout_types.h"

namespace quorndel::layout {

const FormLayout& form1Layout(); // the game board and its menus
const FormLayout& form2Layout(); // help launcher
const FormLayout& form3Layout(); // rules
const FormLayout& form4Layout(); // About
const FormLayout& form5Layout(); // music settings
const FormLayout& form6Layout(); // note on the music settings
const FormLayout& form7Layout(); // green jungle scene
const FormLayout& form8Layout(); // red-blue room scene
const FormLayout& form9Layout(); // error after repairing the settings

} // namespace quorndel::layout
