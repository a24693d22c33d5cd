// How the windows meet a screen reader, beyond the names and descriptions each
// control carries: decorations (bevels, toolbar separators, spacers) are left
// out of the tree, a container may say what it is, and a drop-down list is
// known by its name, with its chosen entry as its value.
#pragma once

#include <QAccessible>

class QLabel;
class QString;
class QWidget;

// Installs the program's accessible faces; call once, after the application
// object exists.
void InstallAccessibleFaces();

// A widget that only draws (a bevel, a separator, a spacer): a screen reader
// does not meet it.
void MarkDecoration(QWidget* widget);

// The role a screen reader announces for a container (the toolbar, the sheet).
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Shows why a field's text is refused (hidden when there is nothing to say);
// a screen reader is told once each time the words change.
void ShowRefusal(QLabel* label, const QString& text);
