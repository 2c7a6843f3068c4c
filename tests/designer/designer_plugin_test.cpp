// The Designer plugin without Designer's user interface: the plugin loads
// and offers the three controls, and a form holding them, saved and loaded
// through QFormBuilder, keeps their properties and their lists, including
// what a property page applied.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QFileInfo>
#include <QFormBuilder>
#include <QPluginLoader>
#include <QTime>
#include <memory>

#include "qt/qt_test_application.h"
#include "vantrel/grid/about_window.h"
#include "vantrel/pages/pag_rooms.h"
#include "vantrel/platform/headless/headless_message_box.h"
#include "vantrel/platform/property_store_text.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"
#include "vantrel/qt/week_planner_widget.h"

namespace vantrel::designer {
namespace {

// Registers the Qt application environment during static initialisation, before main runs the
// tests. Google Test takes ownership of it; the pointer is kept only so that the call happens.
const auto* const kQtApplication = ::testing::AddGlobalTestEnvironment(new testing::QtApplicationEnvironment);

// Saves a control as Designer does: a control is no container, so the
// widgets it builds inside itself are its own business, not the form's.
class ControlFormBuilder : public QFormBuilder {
 protected:
  // Asks for no recursion for any widget whose class name starts with "vantrel::", so its internal
  // child widgets are not written into the form. The form and other containers still recurse into
  // their children.
  DomWidget* createDom(QWidget* widget, DomWidget* parent, bool recursive) override {
    const bool isControl = QByteArray(widget->metaObject()->className()).startsWith("vantrel::");
    return QFormBuilder::createDom(widget, parent, recursive && !isControl);
  }
};

class DesignerPlugin : public ::testing::Test {
 protected:
  // Saves the installed services before InstallQtServices replaces them, so the destructor can put
  // them back. The loader points at the plugin file named by VANTREL_DESIGNER_PLUGIN.
  DesignerPlugin() : previous_(platform::Current()), loader_(QStringLiteral(VANTREL_DESIGNER_PLUGIN)) {
    qt::InstallQtServices();
  }
  // Clears any installed about window first, then restores the services saved in the constructor,
  // so the next test starts from the same platform.
  ~DesignerPlugin() override {
    grid::InstallAboutWindow(nullptr);
    platform::Install(previous_);
  }

  // Null when the plugin fails to load or its root object is not a widget collection. Callers then
  // report loader_.errorString().
  QDesignerCustomWidgetCollectionInterface* Collection() {
    return qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader_.instance());
  }

  // Saves the form as a .ui text and builds a new form from that text.
  std::unique_ptr<QWidget> RoundTrip(QWidget& form, QByteArray* uiText = nullptr) {
    // The plugin path is the plugin file's own folder, so load() can find the plugin and create
    // the custom widgets by class name.
    ControlFormBuilder builder;
    builder.setPluginPath({QFileInfo(QStringLiteral(VANTREL_DESIGNER_PLUGIN)).absolutePath()});
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    builder.save(&saved, &form);
    if (uiText) *uiText = saved.data();
    // A second buffer reads the bytes that save() wrote into saved's byte array, so what is loaded
    // is exactly what was saved.
    QBuffer source(&saved.buffer());
    source.open(QIODevice::ReadOnly);
    // The caller owns the loaded form. A load error is checked with EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    std::unique_ptr<QWidget> loaded(builder.load(&source));
    EXPECT_TRUE(builder.errorString().isEmpty()) << builder.errorString().toStdString();
    return loaded;
  }

  // The DesignLists property holds the control's lists as property-store text. Here that text is
  // parsed back into a store for reading keys.
  static platform::MemoryPropertyStore ListsOf(const QWidget& widget) {
    return platform::ParsePropertyStore(widget.property("DesignLists").toString().toStdString());
  }

  // Declared before loader_, so previous_ is set before the plugin loader exists.
  platform::Services previous_;
  QPluginLoader loader_;
};

TEST_F(DesignerPlugin, LoadsAndOffersTheThreeControls) {
  QDesignerCustomWidgetCollectionInterface* collection = Collection();
  ASSERT_NE(collection, nullptr) << loader_.errorString().toStdString();
  const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();
  // The plugin must offer exactly three entries, in the same order as classes below.
  ASSERT_EQ(widgets.size(), 3);
  const char* classes[] = {"vantrel::qt::ScheduleWidget", "vantrel::qt::RoomScheduleWidget",
                           "vantrel::qt::WeekPlannerWidget"};
  for (int index = 0; index < 3; ++index) {
    QDesignerCustomWidgetInterface* entry = widgets[index];
    EXPECT_EQ(entry->name().toStdString(), classes[index]);
    EXPECT_EQ(entry->group().toStdString(), "Vantrel");
    EXPECT_TRUE(entry->domXml().contains(entry->name()));
    EXPECT_FALSE(entry->isContainer());
    // Each created widget has no parent, so unique_ptr deletes it at the end of the loop pass.
    std::unique_ptr<QWidget> created(entry->createWidget(nullptr));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->metaObject()->className(), entry->name().toStdString());
  }
  EXPECT_EQ(widgets[0]->includeFile().toStdString(), "vantrel/qt/schedule_widgets.h");
  EXPECT_EQ(widgets[2]->includeFile().toStdString(), "vantrel/qt/week_planner_widget.h");
}

TEST_F(DesignerPlugin, AFormKeepsThePropertiesAndListsOfEachControl) {
  ASSERT_NE(Collection(), nullptr) << loader_.errorString().toStdString();
  QWidget form;
  form.setObjectName(QStringLiteral("Form"));
  // Each control is created with the form as parent, so the form owns it and saving the form
  // writes it out.
  auto* days = new qt::ScheduleWidget(&form);
  days->setObjectName(QStringLiteral("schedule"));
  days->setProperty("DayLength", 10);
  days->setProperty("StartTime", QTime(8, 0));
  days->setProperty("AllowAdd", false);
  days->setProperty("HeaderDateFormat", QStringLiteral("dd/mm"));
  days->Control().Categories()->Add("Urgent", 0x0000FF);
  days->Control().ScheduleItems()->Categories()->Add("Size")->Add("Large", 0x00FF00);

  auto* rooms = new qt::RoomScheduleWidget(&form);
  rooms->setObjectName(QStringLiteral("rooms"));
  rooms->setProperty("BackColor", QColor(0xE0, 0xE0, 0xE0));
  // The Rooms page adds a room on its own copy and applies it, as the task menu's sheet does.
  {
    pages::pagRooms page(platform::Current(), nullptr);
    page.SelectionChanged({&rooms->Control()});
    page.cmdButton(0).Click.Raise();
    page.cmdButton(0).Click.Raise();
    page.ApplyChanges();
  }

  auto* planner = new qt::WeekPlannerWidget(&form);
  planner->setObjectName(QStringLiteral("planner"));
  planner->setProperty("DayLength", 12);
  planner->setProperty("AutoWidth", true);

  QByteArray uiText;
  std::unique_ptr<QWidget> loaded = RoundTrip(form, &uiText);
  ASSERT_NE(loaded, nullptr);
  // Checks that the form text names the control by its class, so that loading it goes through the
  // plugin.
  EXPECT_TRUE(uiText.contains("vantrel::qt::RoomScheduleWidget")) << uiText.toStdString();

  // The loaded widgets come from the plugin's own copy of the library: they
  // are reached by name and through their Qt properties, as Designer does.
  QWidget* daysAgain = loaded->findChild<QWidget*>(QStringLiteral("schedule"));
  ASSERT_NE(daysAgain, nullptr);
  EXPECT_STREQ(daysAgain->metaObject()->className(), "vantrel::qt::ScheduleWidget");
  EXPECT_EQ(daysAgain->property("DayLength").toInt(), 10);
  EXPECT_EQ(daysAgain->property("StartTime").toTime(), QTime(8, 0));
  EXPECT_FALSE(daysAgain->property("AllowAdd").toBool());
  EXPECT_EQ(daysAgain->property("HeaderDateFormat").toString().toStdString(), "dd/mm");
  // List keys are numbered from 1. A category list nested in another category is written under
  // keys like CategoryOther(1).ElementName(1).
  const platform::MemoryPropertyStore dayLists = ListsOf(*daysAgain);
  EXPECT_EQ(dayLists.ReadLong("CategoryCount", 0), 1);
  EXPECT_EQ(dayLists.ReadText("CategoryName(1)", ""), "Urgent");
  EXPECT_EQ(dayLists.ReadColor("CategoryColor(1)", 0), 0x0000FFu);
  EXPECT_EQ(dayLists.ReadInteger("CategoryOtherCount", 0), 1);
  EXPECT_EQ(dayLists.ReadText("CategoryOtherName(1)", ""), "Size");
  EXPECT_EQ(dayLists.ReadText("CategoryOther(1).ElementName(1)", ""), "Large");
  EXPECT_EQ(dayLists.ReadColor("CategoryOther(1).ElementColor(1)", 0), 0x00FF00u);

  QWidget* roomsAgain = loaded->findChild<QWidget*>(QStringLiteral("rooms"));
  ASSERT_NE(roomsAgain, nullptr);
  EXPECT_EQ(roomsAgain->property("BackColor").value<QColor>(), QColor(0xE0, 0xE0, 0xE0));
  const platform::MemoryPropertyStore roomLists = ListsOf(*roomsAgain);
  // Two rooms, one from each click on the page.
  EXPECT_EQ(roomLists.ReadLong("RoomCount", 0), 2);
  EXPECT_EQ(roomLists.ReadText("RoomName(1)", ""), "Room1");
  EXPECT_EQ(roomLists.ReadText("RoomName(2)", ""), "Room2");

  QWidget* plannerAgain = loaded->findChild<QWidget*>(QStringLiteral("planner"));
  ASSERT_NE(plannerAgain, nullptr);
  EXPECT_EQ(plannerAgain->property("DayLength").toInt(), 12);
  EXPECT_TRUE(plannerAgain->property("AutoWidth").toBool());
}

TEST_F(DesignerPlugin, ListsWrittenThroughTheQtPropertyReachTheControl) {
  // Boxes the test reads back instead of windows that wait for a user.
  platform::Services services = platform::Current();
  auto boxes = std::make_shared<platform::headless::HeadlessMessageBoxes>();
  services.messageBoxes = boxes;
  platform::Install(services);
  qt::RoomScheduleWidget widget;
  // The store text is a header line, followed by one quoted key, a type and a value per line.
  widget.setProperty("DesignLists", QStringLiteral("VantrelPropertyStore 1\n"
                                                   "\"RoomCount\" long 1\n"
                                                   "\"RoomName(1)\" text \"Lobby\"\n"));
  ASSERT_EQ(widget.Control().Rooms()->Count(), 1);
  EXPECT_EQ(widget.Control().Rooms()->Item(Variant(1))->Name(), "Lobby");
  // A damaged text is reported and changes nothing.
  widget.setProperty("DesignLists", QStringLiteral("not a store"));
  EXPECT_EQ(widget.Control().Rooms()->Count(), 1);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_NE(boxes->Shown()[0].text.find("Proc: RoomSchedule.DesignLists"), std::string::npos) << boxes->Shown()[0].text;
}

}  // namespace
}  // namespace vantrel::designer
