/*
 * Checks the process-wide service set that Install replaces and Current reads. A set missing any
 * service is refused with std::invalid_argument and leaves the earlier set in force. A complete
 * set replaces the services it was given, and its locale's number rules become the ones numbers
 * are parsed by. The headless fixture's typed accessors return the very objects that Current
 * holds.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/german_locale.h"
#include "support/headless_fixture.h"
#include "vantrel/core/number_format.h"
#include "vantrel/core/number_text.h"
#include "vantrel/platform/headless/manual_clock.h"
#include "vantrel/platform/locale/convention_locale.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/system/system_clock.h"

namespace vantrel::platform {
namespace {

TEST(ServicesTest, InstallTakesOnlyACompleteSet) {
  // The set in force before the test is kept so it can be installed again at the end.
  const Services saved = Current();
  EXPECT_TRUE(saved.Complete());
  Services partial;
  partial.clock = std::make_shared<SystemClock>();
  // Only the clock is filled in, so the set is incomplete; the refusal must leave the earlier
  // clock installed rather than part of the new set.
  EXPECT_THROW(Install(partial), std::invalid_argument);
  EXPECT_EQ(Current().clock, saved.clock);

  Services given = saved;
  given.clock = partial.clock;
  Install(given);
  EXPECT_EQ(Current().clock, given.clock);
  EXPECT_EQ(Current().widgets, saved.widgets);
  // Puts back the set found at the start, so tests that run later see it again.
  Install(saved);
}

// The installed locale's number rules are the ones the whole library reads
// numbers by, and installing again replaces them.
TEST(ServicesTest, InstallPutsTheLocaleNumberRulesInForce) {
  testing::ScopedHeadlessPlatform platform;
  const NumberFormat* installed = Current().locale.get();
  EXPECT_EQ(&CurrentNumberFormat(), installed);
  Services services = Current();
  services.locale = std::make_shared<ConventionLocale>(testing::GermanConventions());
  Install(services);
  EXPECT_EQ(&CurrentNumberFormat(), static_cast<const NumberFormat*>(services.locale.get()));
  // Under the German conventions the comma is read as the decimal separator, so "2,5" parses to
  // 2.5.
  EXPECT_EQ(ParseNumber("2,5"), 2.5);
}

TEST(ServicesTest, HeadlessFixtureGivesTypedAccessToTheInstalledServices) {
  testing::ScopedHeadlessPlatform platform;
  const Services& current = Current();
  // Each comparison is by address, so every accessor must hand out the installed object itself.
  EXPECT_EQ(current.widgets.get(), &platform.Widgets());
  EXPECT_EQ(current.clock.get(), &platform.Clock());
  EXPECT_EQ(current.screen.get(), &platform.Screen());
  EXPECT_EQ(current.inputBoxes.get(), &platform.InputBoxes());
  EXPECT_EQ(current.colorChooser.get(), &platform.ColorChooser());
  EXPECT_EQ(current.dialogs.get(), &platform.Dialogs());
  EXPECT_EQ(current.launcher.get(), &platform.Launcher());
  // Headless timers run on the service clock.
  EXPECT_EQ(platform.Widgets().Clock().get(), &platform.Clock());
}

}  // namespace
}  // namespace vantrel::platform
