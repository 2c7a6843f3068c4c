#pragma once
// Plays the user at the application's message boxes: every QMessageBox that
// opens is noted (caption and text) and answered with its default button, the
// way a user pressing Enter would. It watches from a timer, so it sees a box
// from inside the box's own modal loop.

#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <string>
#include <vector>

#include "vantrel/qt/qt_text.h"

namespace vantrel::testing {

class MessageBoxAnswerer {
 public:
  struct Seen {
    std::string caption;
    std::string text;
  };

  MessageBoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start(kPollMilliseconds);
  }

  const std::vector<Seen>& Boxes() const { return seen_; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Seen& box : seen_) texts.push_back(box.text);
    return texts;
  }
  void Clear() { seen_.clear(); }

 private:
  static constexpr int kPollMilliseconds = 5;

  void AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == answered_) return;
    // A box stays the active modal widget until its loop has returned.
    answered_ = box;
    seen_.push_back({qt::ToStdString(box->windowTitle()), qt::ToStdString(box->text())});
    if (QPushButton* button = box->defaultButton()) button->click();
  }

  QTimer timer_;
  QPointer<QMessageBox> answered_;
  std::vector<Seen> seen_;
};

}  // namespace vantrel::testing
