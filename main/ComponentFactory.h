// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/FormMainDefinition.h"

class Form;
class QWidget;
class TFormMain;

// Creates the window's components from their definitions, one row at a time,
// in creation order: each component gets its name, parent, place, caption,
// font, the stored settings of its kind and what a screen reader gets for it,
// and fills the member of the window that its row names. Parents come before
// their children (the table asserts it). On a scaled screen every stored
// rectangle and font size is multiplied by the window's whole scale factor as
// the component is made.
class ComponentFactory
{
public:
    ComponentFactory(TFormMain& window, int scale);

    void create(const FormMainDefinition::Component& definition);

private:
    QWidget* parentOf(const FormMainDefinition::Component& definition) const;

    TFormMain& m_window;
    int m_scale;
};

// Gives the window its stored settings, scaled by `scale`: caption, client
// size, background colour, window font and what a screen reader says for it.
void applyWindowDefinition(Form& window, const FormMainDefinition::Window& definition, int scale);
