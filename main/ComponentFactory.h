#pragma once

#include "main/FormMainDefinition.h"

class Form;
class QFont;
class QObject;
class QWidget;

// Creates the window's components from their definitions, one row at a time,
// in creation order: each component gets its name, parent, place, caption,
// font and stored settings, and what a screen reader gets for it. Parents
// come before their children (the table asserts it). On a scaled screen every
// stored rectangle and font size is multiplied by the window's whole scale
// factor as the component is made.
class ComponentFactory
{
public:
    ComponentFactory(Form& window, int scale);

    QObject& create(const FormMainDefinition::Component& definition);

private:
    QFont fontFor(const FormMainDefinition::Font& font) const;
    QRect scaled(const QRect& rect) const;

    Form& m_window;
    int m_scale;
};

// Gives the window its stored settings, scaled by `scale`: caption, client
// size, background colour, window font and what a screen reader says for it.
void applyWindowDefinition(Form& window, const FormMainDefinition::Window& definition, int scale);
