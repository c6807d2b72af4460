// The map window where GTK's text is made larger than the display's
// pixels (GDK_DPI_SCALE, or the desktop's text scaling): its fields still
// hold what they must show.
#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include "mapwindow/MapWindowTesting.h"

using namespace testing_support;

namespace {

// Text half as large again as the display's pixels, for the windows made
// while it lasts.
class LargerText
{
public:
    LargerText()
    {
        GtkSettings* settings = gtk_settings_get_default();
        g_object_get(settings, "gtk-xft-dpi", &m_before, nullptr);
        g_object_set(settings, "gtk-xft-dpi", 144 * 1024, nullptr);
    }
    ~LargerText() { g_object_set(gtk_settings_get_default(), "gtk-xft-dpi", m_before, nullptr); }
    LargerText(const LargerText&) = delete;
    LargerText& operator=(const LargerText&) = delete;

private:
    gint m_before = 0;
};

class GridMapScaleTest : public MapWindowTest
{};

// The Home field holds a whole six-character locator in its own font (it
// was as wide as 80 pixels at 96 DPI whatever the font, and showed
// "FN25E").
TEST_F(GridMapScaleTest, TheHomeFieldHoldsAWholeLocatorInLargerText)
{
    const LargerText larger;
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    map->m_home->SetValue("MM88MM");
    Settle();
    const int text = map->m_home->GetTextExtent("MM88MM").x;
    EXPECT_GT(text, map->FromDIP(60)) << "the text is not larger";
    EXPECT_GE(map->m_home->GetClientSize().x, text + map->FromDIP(4));
}

} // namespace
