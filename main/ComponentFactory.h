#pragma once

#include "main/FormMainDefinition.h"

class Form;
class QFont;
class QObject;
class QWidget;

// Creates the window's components from their definitions, one row at a time,
// in creation order: each component gets its name, parent, place, caption,
// font and stored settings. Parents must come before their children.
class ComponentFactory
{
public:
    explicit ComponentFactory(Form& window);

    QObject& create(const FormMainDefinition::Component& definition);

private:
    QFont fontFor(const FormMainDefinition::Font& font) const;

    Form& m_window;
};

// Gives the widget the name and description a screen reader says for it,
// from the window definition, found by the widget's object name.
void applyAccessibleText(QWidget& widget);

// Gives the window its stored settings: caption, client size, background
// colour and window font.
void applyWindowDefinition(Form& window, const FormMainDefinition::Window& definition);
