// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/TFormMain.h"

#include "ProjectFacts.h"
#include "animation/FrameSequence.h"
#include "main/ComponentFactory.h"
#include "main/FormMainDefinition.h"
#include "main/PlaybackDescriptions.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/Timer.h"
#include "platform/look/ScalePolicy.h"
#include "platform/report/HandlerGuard.h"

#include <QRadioButton>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

// Null until assigned; the constructor body below does not assign it.
TFormMain* FormMain = nullptr;

// The order matters: buildComponents fills the member pointers that loadPictures, setTabOrder and
// wireHandlers then use. FormCreate runs after them, so it finds pictures and connections in
// place. An exception from one of those earlier steps leaves the constructor, while one from
// FormCreate is reported.
TFormMain::TFormMain(const PictureLibrary& pictures)
{
    setObjectName(QStringLiteral("FormMain"));
    // The whole factor of a scaled screen, chosen before anything is made.
    const int scale = ScalePolicy::choose(screen(), FormMainDefinition::window().clientSize);
    applyWindowDefinition(*this, FormMainDefinition::window(), scale);
    buildComponents(scale);
    loadPictures(pictures);
    setTabOrder();
    wireHandlers();
    // Reported while the window is built; building goes on.
    runGuarded([this] { FormCreate(this); }, ReportTiming::Now);
    new PlaybackDescriptions(*this);
}

void TFormMain::buildComponents(int scale)
{
    ComponentFactory factory(*this, scale);
    for (const FormMainDefinition::Component& definition : FormMainDefinition::components())
        factory.create(definition);
}

void TFormMain::loadPictures(const PictureLibrary& pictures)
{
    // Same order as in sequenceOfPath, so position i here is path index i.
    const std::array<FrameSequence*, 4> sequences{ImageList1, ImageList2, ImageList3, ImageList4};
    pictures.loadFrames(sequences);
    ImagePath->setPicture(pictures.pathPicture());
    setWindowIcon(pictures.applicationIcon());
    // Each name serves twice, as the key of the component's row and as the key of its glyph, so it
    // must match a GlyphButton in the window definition.
    for (const char* name : ProjectFacts::GlyphButtons) {
        auto* button = qobject_cast<GlyphButton*>(
            FormMainDefinition::componentIn(*this, *FormMainDefinition::find(name)));
        button->setGlyph(pictures.glyph(QLatin1String(name)));
    }
}

void TFormMain::setTabOrder()
{
    // The window's direct children in their stored tab order; a radio group
    // takes part through its items, of which only the selected one is a stop.
    std::vector<const FormMainDefinition::Component*> ordered;
    for (const FormMainDefinition::Component& definition : FormMainDefinition::components()) {
        // An empty parent string marks a direct child of the window; rows with a null parent or a
        // negative tab order are left out.
        if (definition.parent && *definition.parent == '\0' && definition.tabOrder >= 0)
            ordered.push_back(&definition);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    std::vector<QWidget*> chain;
    for (const FormMainDefinition::Component* definition : ordered) {
        auto* widget = qobject_cast<QWidget*>(FormMainDefinition::componentIn(*this, *definition));
        // The group is replaced by its items: a button followed by a three-item group gives the
        // chain button, item 0, item 1, item 2.
        if (widget == RadioGroup1) {
            for (int i = 0; i < RadioGroup1->count(); ++i)
                chain.push_back(RadioGroup1->item(i));
        } else {
            chain.push_back(widget);
        }
    }
    // Each call places the second widget right after the first, so the pairs must run front to
    // back. Three widgets give the calls (0, 1) and (1, 2); fewer than two give none.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The first stop has the focus when the window first becomes active.
    if (QRadioButton* selected = RadioGroup1->item(RadioGroup1->ItemIndex()))
        selected->setFocus(Qt::OtherFocusReason);
}

void TFormMain::wireHandlers()
{
    // The button is both the signal's source and the Sender its handler receives. With the window
    // as context object, Qt drops the connection when the window is destroyed.
    const auto onClick = [this](GlyphButton* button, void (TFormMain::*handler)(QObject*)) {
        connect(button, &GlyphButton::clicked, this, guardedHandler(this, handler, button));
    };
    onClick(BPlay, &TFormMain::BPlayClick);
    onClick(BStop, &TFormMain::BStopClick);
    onClick(BPause, &TFormMain::BPauseClick);
    onClick(BPlus, &TFormMain::BPlusClick);
    onClick(BMinus, &TFormMain::BMinusClick);
    connect(RadioGroup1, &RadioGroup::clicked, this,
            guardedHandler(this, &TFormMain::RadioGroup1Click, RadioGroup1));
    connect(Timer1, &Timer::tick, this, guardedHandler(this, &TFormMain::Timer1Timer, Timer1));
}

// Paths count from 0 but the members from 1, so path 2 gives ImageList3.
FrameSequence* TFormMain::sequenceOfPath(int path) const
{
    switch (path) {
    case 0:
        return ImageList1;
    case 1:
        return ImageList2;
    case 2:
        return ImageList3;
    case 3:
        return ImageList4;
    default:
        throw std::out_of_range("List index out of bounds (" + std::to_string(path) + ")");
    }
}
