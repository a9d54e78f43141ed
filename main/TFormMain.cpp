#include "main/TFormMain.h"

#include "animation/FrameSequence.h"
#include "main/ComponentFactory.h"
#include "main/FormMainDefinition.h"
#include "main/PlaybackDescriptions.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CircleShape.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/Timer.h"
#include "platform/look/ScalePolicy.h"
#include "platform/report/HandlerGuard.h"

#include <QRadioButton>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

TFormMain* FormMain = nullptr;

namespace {

template <typename Component> Component* component(const QObject& window, const char* name)
{
    auto* found = window.findChild<Component*>(QString::fromLatin1(name));
    if (!found)
        throw std::logic_error(std::string("the window definition has no component ") + name);
    return found;
}

} // namespace

TFormMain::TFormMain(const PictureLibrary& pictures)
{
    setObjectName(QStringLiteral("FormMain"));
    // The whole factor of a scaled screen, chosen before anything is made.
    const int scale = ScalePolicy::choose(screen(), FormMainDefinition::window().clientSize);
    applyWindowDefinition(*this, FormMainDefinition::window(), scale);
    buildComponents(scale);
    bindComponents();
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

void TFormMain::bindComponents()
{
    Label1 = component<Label>(*this, "Label1");
    Label2 = component<Label>(*this, "Label2");
    Label3 = component<Label>(*this, "Label3");
    Label4 = component<Label>(*this, "Label4");
    Label5 = component<Label>(*this, "Label5");
    Label6 = component<Label>(*this, "Label6");
    Label7 = component<Label>(*this, "Label7");
    Label8 = component<Label>(*this, "Label8");
    RadioGroup1 = component<RadioGroup>(*this, "RadioGroup1");
    Panel2 = component<Panel>(*this, "Panel2");
    Image = component<Picture>(*this, "Image");
    BPlay = component<GlyphButton>(*this, "BPlay");
    BStop = component<GlyphButton>(*this, "BStop");
    BPause = component<GlyphButton>(*this, "BPause");
    BPlus = component<GlyphButton>(*this, "BPlus");
    BMinus = component<GlyphButton>(*this, "BMinus");
    StatusBar1 = component<StatusBar>(*this, "StatusBar1");
    Panel1 = component<Panel>(*this, "Panel1");
    ImagePath = component<Picture>(*this, "ImagePath");
    Point = component<CircleShape>(*this, "Point");
    CheckBoxRepeat = component<CheckBox>(*this, "CheckBoxRepeat");
    ImageList1 = component<FrameSequence>(*this, "ImageList1");
    Timer1 = component<Timer>(*this, "Timer1");
    XPManifest1 = component<QObject>(*this, "XPManifest1");
    ImageList2 = component<FrameSequence>(*this, "ImageList2");
    ImageList3 = component<FrameSequence>(*this, "ImageList3");
    ImageList4 = component<FrameSequence>(*this, "ImageList4");
}

void TFormMain::loadPictures(const PictureLibrary& pictures)
{
    const std::array<FrameSequence*, 4> sequences{ImageList1, ImageList2, ImageList3, ImageList4};
    pictures.loadFrames(sequences);
    ImagePath->setPicture(pictures.pathPicture());
    setWindowIcon(pictures.applicationIcon());
    for (GlyphButton* button : {BPlay, BStop, BPause, BPlus, BMinus})
        button->setGlyph(pictures.glyph(button->objectName()));
}

void TFormMain::setTabOrder()
{
    // The window's direct children in their stored tab order; a radio group
    // takes part through its items, of which only the selected one is a stop.
    std::vector<const FormMainDefinition::Component*> ordered;
    for (const FormMainDefinition::Component& definition : FormMainDefinition::components()) {
        if (definition.parent && *definition.parent == '\0' && definition.tabOrder >= 0)
            ordered.push_back(&definition);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    std::vector<QWidget*> chain;
    for (const FormMainDefinition::Component* definition : ordered) {
        auto* widget = component<QWidget>(*this, definition->name);
        if (widget == RadioGroup1) {
            for (int i = 0; i < RadioGroup1->count(); ++i)
                chain.push_back(RadioGroup1->item(i));
        } else {
            chain.push_back(widget);
        }
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The first stop has the focus when the window first becomes active.
    if (QRadioButton* selected = RadioGroup1->item(RadioGroup1->ItemIndex()))
        selected->setFocus(Qt::OtherFocusReason);
}

void TFormMain::wireHandlers()
{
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
