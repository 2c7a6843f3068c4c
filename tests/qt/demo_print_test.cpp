// The demo's File > Export PDF and Export SVG, picked as a user picks them:
// the schedule in front goes to the file, the week in view for the day tab,
// the rooms for the room tab.

#include <gtest/gtest.h>

#include <QString>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "demo/demo_window.h"
#include "menu_command.h"
#include "qt_test_application.h"
#include "support/temp_folder.h"
#include "vantrel/qt/qt_services.h"

namespace vantrel::demo {
namespace {

// The export file question is replaced by a lambda that returns path_, so each test chooses the
// file to write; an empty path_ answers as a cancelled dialog.
class DemoPrintTest : public ::testing::Test {
 protected:
  DemoPrintTest() : previous_(platform::Current()) {
    qt::InstallQtServices();
    window_ = std::make_unique<DemoWindow>();
    window_->Printing().SetExportPathQuestion([this](QWidget*, const QString&) { return path_; });
    shown_ = testing::ShowAndWait(*window_);
  }
  ~DemoPrintTest() override {
    window_.reset();
    platform::Install(previous_);
  }

  // Runs pdftotext on the file and returns what it writes to standard output. If the pipe cannot
  // be opened the text is empty, so the find checks fail instead of crashing.
  std::string Text(const std::string& pdf) {
    std::string text;
    FILE* pipe = ::popen(("pdftotext '" + pdf + "' -").c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
    ::pclose(pipe);
    return text;
  }

  platform::Services previous_;
  testing::TempFolder folder_;
  std::unique_ptr<DemoWindow> window_;
  QString path_;
  bool shown_ = false;
};

TEST_F(DemoPrintTest, ExportPdfOfEachTabPrintsItsSchedule) {
  ASSERT_TRUE(shown_);
  const std::string day = folder_.File("day.pdf");
  path_ = QString::fromStdString(day);
  testing::PickMenuCommand(*window_, kExportPdfCommand);
  const std::string dayText = Text(day);
  EXPECT_NE(dayText.find("Page 1 of"), std::string::npos) << dayText;
  EXPECT_NE(dayText.find("Monday"), std::string::npos);

  // Tab 1 is the room schedule; the export follows whichever tab is in front, so this file should
  // show room names.
  window_->ShowTab(1);
  const std::string rooms = folder_.File("rooms.pdf");
  path_ = QString::fromStdString(rooms);
  testing::PickMenuCommand(*window_, kExportPdfCommand);
  const std::string roomText = Text(rooms);
  EXPECT_NE(roomText.find("Boardroom"), std::string::npos) << roomText;
}

TEST_F(DemoPrintTest, ExportSvgWritesThePicture) {
  ASSERT_TRUE(shown_);
  const std::string svg = folder_.File("week.svg");
  path_ = QString::fromStdString(svg);
  testing::PickMenuCommand(*window_, kExportSvgCommand);
  std::ifstream in(svg);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(content.find("<svg"), std::string::npos);
  EXPECT_NE(content.find("Monday"), std::string::npos);
}

// ExportPdf returns false when no path comes back, and the temporary folder stays empty.
TEST_F(DemoPrintTest, CancelledExportWritesNothing) {
  ASSERT_TRUE(shown_);
  path_.clear();
  EXPECT_FALSE(window_->Printing().ExportPdf());
  EXPECT_TRUE(folder_.Entries().empty());
}

}  // namespace
}  // namespace vantrel::demo
