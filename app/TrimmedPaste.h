// A paste into a field of limited length: the blanks around the pasted text
// (as a number copied from a web page carries them) are dropped before the
// limit applies, and a text that still does not fit is refused whole, with a
// beep, instead of being cut to another number. Typing is left as it is.
#pragma once

class QLineEdit;

// Watches every way a paste reaches the field: the keys, its context menu,
// and the middle button's paste of the selection.
void TrimPastes(QLineEdit* field);
