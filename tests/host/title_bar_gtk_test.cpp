// Runs against a real GTK window (CTest starts it under xvfb-run).
#include "title_bar.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

GdkRGBA headerBackground(GtkWidget* header) {
    GdkRGBA* colour = nullptr;
    GtkStyleContext* style = gtk_widget_get_style_context(header);
    gtk_style_context_get(style, gtk_style_context_get_state(style), "background-color", &colour, nullptr);
    GdkRGBA copy = *colour;
    gdk_rgba_free(colour);
    return copy;
}

}  // namespace

TEST(TitleBarGtk, OneProviderRestylesTheBarOnEveryCall) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* header = gtk_header_bar_new();
    gtk_window_set_titlebar(GTK_WINDOW(window), header);
    gtk_widget_show_all(window);

    for (int i = 0; i < 100; ++i) orvana::paintTitleBar(GTK_WINDOW(window), i, i, i);
    EXPECT_EQ(orvana::titleBarProviderAttachCount(), 1);

    orvana::paintTitleBar(GTK_WINDOW(window), 248, 245, 238);
    GdkRGBA light = headerBackground(header);
    EXPECT_NEAR(light.red * 255, 248, 0.5);
    EXPECT_NEAR(light.green * 255, 245, 0.5);
    EXPECT_NEAR(light.blue * 255, 238, 0.5);

    orvana::paintTitleBar(GTK_WINDOW(window), 22, 22, 22);
    EXPECT_NEAR(headerBackground(header).red * 255, 22, 0.5);
    EXPECT_EQ(orvana::titleBarProviderAttachCount(), 1);

    // The toolkit's dark preference stays untouched: the page's colour scheme follows it.
    gboolean preferDark = TRUE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &preferDark, nullptr);
    EXPECT_FALSE(preferDark);
    gtk_widget_destroy(window);
}

TEST(TitleBarGtk, UnrealizedWindowIsLeftAlone) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    const int before = orvana::titleBarProviderAttachCount();
    orvana::paintTitleBar(GTK_WINDOW(window), 1, 2, 3);
    EXPECT_EQ(orvana::titleBarProviderAttachCount(), before);
    gtk_widget_destroy(window);
}

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
