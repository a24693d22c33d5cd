// A paste into a field of limited length is taken whole or not at all: a
// text that does not fit beside what the field keeps is refused, with a beep,
// and the field's text stays, instead of being cut to its first characters
// (another number, or blanks alone). Typing is left as it is.
//
// The watchers see every way a paste reaches the field: the paste keys, the
// field's context menu, the middle button's paste of the selection, and a
// text dropped on it.
#pragma once

class QAbstractSpinBox;
class QLineEdit;

// The date dialog's fields: the blanks around the pasted text (as a number
// copied from a web page carries them) are dropped before the limit applies.
void TrimPastes(QLineEdit* field);

// A field of the program's own windows: the text is pasted as it is, and it
// must fit whole; what the field makes of the blanks is its own affair.
void RefuseLongPastes(QLineEdit* field);
// The same for a spin box's text, whose keys and menu the box itself handles.
void RefuseLongPastes(QAbstractSpinBox* box);
