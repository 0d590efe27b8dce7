// The page view of the two page windows: it shows only the game's own pages
// from the pages folder, draws the pages' pictures from the game's art, fetches
// nothing from anywhere else, and opens an outside link only when the player
// clicks it.

#include "settle.h"

#include "core/window_names.h"
#include "platform/platform.h"
#include "qt/page_view.h"
#include "qt/stage.h"
#include "stage_rig.h"
#include "screens/game.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rondor;
using namespace rondor::qt;
using rondor::testing::settle;

namespace {

// Records every URL the view hands to its link opener, in order, so a test can count what would
// have gone to the browser and check which address it was.
class RecordingOpener final : public LinkOpener {
  public:
    void open(const QUrl& url) override { opened.push_back(url); }
    std::vector<QUrl> opened;
};

// Creates the file's parent folders first, so a page in a sub-folder can be written; ASSERT_TRUE
// in a void helper only returns from the helper, so SetUp carries on after a failed open with the
// failure already recorded.
void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A pages folder with a page, a page in a sub-folder, a picture, and, outside
// it, a secret file and a picture, one of them reachable through a link.
class PagesFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.filePath("pages");
        write(root + "/InstrPge1.htm",
              "<html><body><p>Page des instructions</p>"
              "<p><a href=\"http://example.org/x\">dehors</a></p>"
              "<p><a href=\"sub/page.htm\">plus loin</a></p></body></html>");
        write(root + "/sub/page.htm", "<html><body><p>Sous-page</p></body></html>");
        QImage dot(4, 4, QImage::Format_RGB32);
        dot.fill(Qt::red);
        // The same picture inside the folder and outside it, so a refused outside picture cannot
        // be mistaken for pictures failing to load at all.
        ASSERT_TRUE(dot.save(root + "/dot.png"));
        ASSERT_TRUE(dot.save(dir.filePath("outside.png")));
        write(dir.filePath("secret.htm"), "<html><body>SECRET</body></html>");
        // Puts a link inside the folder that points at the file outside it, so a name that looks
        // local leads out of the folder.
        ASSERT_TRUE(QFile::link(dir.filePath("secret.htm"), root + "/escape.htm"));
    }
    // Gives the canonical path of an address under the pages folder, the form both the resolver
    // and shownFile are compared with; it is empty for a file that does not exist.
    QString page(const QString& address) const { return QFileInfo(root + "/" + address).canonicalFilePath(); }

    QTemporaryDir dir;
    QString root;
};

// Each address goes through both the free resolver and the view, so the two must agree case by
// case; a refused address leaves shownFile empty and shows the French message in place of any
// page.
TEST_F(PagesFolder, OnlyPagesInsideTheFolderOpenAnythingElseShowsTheMessage) {
    struct Case {
        const char* address;
        const char* file; // nullptr: refused
    };
    // The refused cases are each a different way out of the folder or out of plain files: parent
    // steps, absolute paths, URL schemes, a link pointing outside, a backslash, the art scheme, a
    // missing file, a folder and the empty address; only the last two resolve, the second with its
    // leading "./" dropped.
    const Case cases[] = {
        {"../etc/passwd", nullptr},
        {"/etc/passwd", nullptr},
        {"http://example.org/x", nullptr},
        {"https://example.org/InstrPge1.htm", nullptr},
        {"file:///etc/passwd", nullptr},
        {"pages/../../x", nullptr},
        {"sub/../../secret.htm", nullptr},
        {"escape.htm", nullptr}, // a link that leads out of the folder
        {"sub\\page.htm", nullptr},
        {"art:card/fr/5", nullptr},
        {"missing.htm", nullptr},
        {"sub", nullptr}, // a folder is no page
        {"", nullptr},
        {"InstrPge1.htm", "InstrPge1.htm"},
        {"./sub/page.htm", "sub/page.htm"},
    };
    PageView view(root);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.address);
        const QString address = QString::fromUtf8(k.address);
        const std::optional<QString> resolved = resolvePageAddress(root, address);
        const bool shown = view.showAddress(address);
        // Lets queued events run before the view's text is read.
        settle(1);
        if (k.file) {
            ASSERT_TRUE(resolved.has_value());
            EXPECT_EQ(*resolved, page(k.file));
            EXPECT_TRUE(shown);
            EXPECT_EQ(view.shownFile(), page(k.file));
            EXPECT_FALSE(view.toPlainText().contains("pas disponible"));
        } else {
            EXPECT_FALSE(resolved.has_value());
            EXPECT_FALSE(shown);
            EXPECT_TRUE(view.shownFile().isEmpty());
            // startsWith rather than contains: the message must replace the page, not sit after an
            // earlier page's text.
            EXPECT_TRUE(view.toPlainText().startsWith("Cette page n'est pas disponible")) << view.toPlainText().toStdString();
            EXPECT_FALSE(view.toPlainText().contains("SECRET"));
        }
    }
    // Back to a page after a refusal: the page comes back, not the message.
    EXPECT_TRUE(view.showAddress("InstrPge1.htm"));
    // A refusal between two good addresses must not stick: the next good address shows its page
    // again.
    EXPECT_FALSE(view.showAddress("../x"));
    EXPECT_TRUE(view.showAddress("InstrPge1.htm"));
    EXPECT_TRUE(view.toPlainText().contains("Page des instructions"));
}

TEST_F(PagesFolder, PicturesComeFromTheFolderOrTheGamesArtAndFromNowhereElse) {
    PageView view(root);
    ASSERT_TRUE(view.showAddress("InstrPge1.htm"));
    QTextDocument* doc = view.document();
    // Each lookup goes through the document, as an img tag in a page would, and the result is
    // checked for the outside text both as bytes and as a string, whichever type the resource
    // comes back as.
    auto image = [&](const QString& name) {
        // Through the document, as a page asks for it: nothing behind the view
        // may fetch a file the view refused.
        const QVariant v = doc->resource(QTextDocument::ImageResource, QUrl(name));
        EXPECT_FALSE(v.toByteArray().contains("SECRET"));
        EXPECT_FALSE(v.toString().contains("SECRET"));
        return qvariant_cast<QImage>(v);
    };
    EXPECT_FALSE(image("dot.png").isNull());
    // Names with the art: scheme are drawn from the game's art rather than read from the folder;
    // an art key that names no picture is refused like any outside file.
    EXPECT_FALSE(image("art:card/fr/5").isNull());
    EXPECT_FALSE(image("art:back/0").isNull());
    // Refused: an art key that is no picture, a parent step, a file URL and a bare absolute path
    // to the outside picture, a web address, and the link that leads out.
    for (const QString& refused :
         {QString("art:not/a/picture"), QString("../outside.png"), QString("file://" + dir.filePath("outside.png")),
          QString(dir.filePath("outside.png")), QString("http://example.org/dot.png"), QString("escape.htm")}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_TRUE(image(refused).isNull());
    }
    // An HTML resource outside the folder is asked for too, so a page cannot pull another file's
    // text in.
    const QVariant page = doc->resource(QTextDocument::HtmlResource, QUrl("../secret.htm"));
    EXPECT_FALSE(page.toString().contains("SECRET"));
    EXPECT_FALSE(page.toByteArray().contains("SECRET"));
}

// Where the link to `href` sits in the view, in the viewport's pixels.
QPoint linkPoint(PageView& view, const QString& href) {
    // Walks every block and fragment of the document and stops at the first fragment whose anchor
    // target equals href.
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().anchorHref() != href) continue;
            QTextCursor c(view.document());
            // One past the fragment's start falls inside the link's own text, so the cursor
            // rectangle sits on the link rather than on the character before it.
            c.setPosition(f.position() + 1);
            // cursorRect is in viewport coordinates, so the point can be sent to the viewport as
            // is.
            return view.cursorRect(c).center();
        }
    // No fragment carries href; callers check for a negative x.
    return {-1, -1};
}

// Sends a move, a press and a release straight to the widget with no event loop between them; the
// move first puts the pointer over the link before the press, as in a real click.
void clickAt(QWidget* target, QPoint at) {
    const QPointF local(at);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The release names LeftButton as the button that changed but no buttons still held.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

TEST_F(PagesFolder, AnOutsideLinkOpensOnlyWhenThePlayerClicksIt) {
    RecordingOpener opener;
    PageView view(root);
    // The view gets a real size and is shown so the document is laid out and link positions exist;
    // the settle after showing the page lets that layout finish.
    view.setLinkOpener(&opener);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(view.showAddress("InstrPge1.htm"));
    settle(30);
    // Shown, hovered, scrolled: nothing opens.
    const QPoint link = linkPoint(view, "http://example.org/x");
    ASSERT_GE(link.x(), 0);
    // A move alone must open nothing: only the press and release below count as the player's
    // click.
    QMouseEvent hover(QEvent::MouseMove, QPointF(link), view.viewport()->mapToGlobal(QPointF(link)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &hover);
    settle(10);
    EXPECT_TRUE(opener.opened.empty());

    clickAt(view.viewport(), link);
    settle(10);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl("http://example.org/x"));
    // An outside link goes to the opener while the view keeps its own page.
    EXPECT_EQ(view.shownFile(), page("InstrPge1.htm")) << "the page stays";

    // A click on a link of our own goes there, inside the folder.
    clickAt(view.viewport(), linkPoint(view, "sub/page.htm"));
    settle(10);
    EXPECT_EQ(view.shownFile(), page("sub/page.htm"));
    EXPECT_EQ(opener.opened.size(), 1u);
}

// followLink is called directly, without a mouse; each case starts again from the instructions
// page with the opener cleared, so no page or record carries over from the case before.
TEST_F(PagesFolder, OnlyWebLinksGoToTheBrowserAndLocalLinksStayInTheFolder) {
    RecordingOpener opener;
    PageView view(root);
    view.setLinkOpener(&opener);
    struct Case {
        const char* link;
        bool opensBrowser;
        const char* shows; // the page shown after, nullptr: the message
    };
    // Schemes other than http and https open nothing and leave the page shown; a local-looking
    // link that leads out of the folder shows the message; a relative link inside the folder is
    // followed.
    const Case cases[] = {
        {"mailto:a@example.org", false, "InstrPge1.htm"},
        {"ftp://example.org/x", false, "InstrPge1.htm"},
        {"javascript:alert(1)", false, "InstrPge1.htm"},
        {"art:card/fr/5", false, "InstrPge1.htm"},
        {"https://example.org/y", true, "InstrPge1.htm"},
        {"http:relative", false, "InstrPge1.htm"}, // no host: nothing to open
        {"file:///etc/passwd", false, nullptr},
        {"../secret.htm", false, nullptr},
        {"escape.htm", false, nullptr},
        {"sub/page.htm", false, "sub/page.htm"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.link);
        ASSERT_TRUE(view.showAddress("InstrPge1.htm"));
        opener.opened.clear();
        view.followLink(QUrl(QString::fromUtf8(k.link)));
        EXPECT_EQ(opener.opened.size(), k.opensBrowser ? 1u : 0u);
        if (k.shows) {
            EXPECT_EQ(view.shownFile(), page(k.shows));
        } else {
            EXPECT_TRUE(view.toPlainText().startsWith("Cette page n'est pas disponible"));
        }
    }
}

// The pages the game ships, beside this program as beside the game: every
// picture they name is one the game draws, and every link of theirs stays home.
TEST(ShippedPages, BothPagesOpenWithAllTheirPicturesAndLinks) {
    RecordingOpener opener;
    // The view is rooted at the program's own pages folder, the one the game ships.
    PageView view(programPagesFolder());
    view.setLinkOpener(&opener);
    for (const char* address : {"InstrPge1.htm", "HTMLCardtabls/CardTableFrm.htm"}) {
        SCOPED_TRACE(address);
        ASSERT_TRUE(view.showAddress(address)) << programPagesFolder().toStdString();
        EXPECT_FALSE(view.document()->toPlainText().trimmed().isEmpty());
        int pictures = 0;
        std::vector<QString> links;
        for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                // Every picture a shipped page names must use the art: scheme and load through
                // loadResource; a picture read from the folder would fail the startsWith check.
                if (f.isImageFormat()) {
                    const QString name = f.toImageFormat().name();
                    SCOPED_TRACE(name.toStdString());
                    EXPECT_TRUE(name.startsWith("art:"));
                    EXPECT_FALSE(qvariant_cast<QImage>(view.loadResource(QTextDocument::ImageResource, QUrl(name))).isNull());
                    ++pictures;
                }
                // Anchors with an empty href are name targets, not links, and are skipped.
                if (f.isAnchor() && !f.anchorHref().isEmpty()) links.push_back(f.anchorHref());
            }
        EXPECT_GT(pictures, 3);
        ASSERT_FALSE(links.empty());
        // Each link is followed from a fresh showing of its page and must land on a page; an
        // outside link would go to the opener, which must still be empty after the loop.
        for (const QString& link : links) {
            SCOPED_TRACE(link.toStdString());
            ASSERT_TRUE(view.showAddress(address));
            view.followLink(QUrl(link));
            EXPECT_FALSE(view.shownFile().isEmpty()) << "a link of ours leads to a page of ours";
        }
        EXPECT_TRUE(opener.opened.empty());
    }
    {
        ASSERT_TRUE(view.showAddress("InstrPge1.htm"));
        const QString text = view.document()->toPlainText();
        // Known French phrases, accents included, must appear, so a page read in the wrong
        // encoding fails here.
        for (const char* words : {"Instructions de JEU", "trois cartes", "Pile à Piges", "Période", "punition"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    }
}

// On the stage: the page window's view shows the page the game names.
TEST(ShippedPages, ThePageWindowsShowTheirPagesOnTheStage) {
    rondor::testing::StageRig rig(3);
    Platform& platform = rig.platform;
    Stage& stage = rig.stage;
    struct Case {
        const char* window;
        const char* page;
    };
    // For each page window: load and show it, find the visible PageView on the stage, check it
    // names the game's page and shows that page resolved in the program's folder, then unload the
    // window before the next case.
    for (const Case k : {Case{window_names::htmlInstructions, "InstrPge1.htm"},
                         Case{window_names::htmlCardList, "HTMLCardtabls/CardTableFrm.htm"}}) {
        SCOPED_TRACE(k.window);
        platform.load(k.window).show();
        stage.refresh();
        settle(20);
        PageView* shown = nullptr;
        // The stage is searched for a visible PageView rather than reached through the window, so
        // the check is on what the player sees.
        for (PageView* v : stage.findChildren<PageView*>())
            if (v->isVisible()) shown = v;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->address(), QString(k.page));
        EXPECT_EQ(shown->shownFile(), QFileInfo(programPagesFolder() + "/" + k.page).canonicalFilePath());
        platform.unload(k.window);
        stage.refresh();
        settle(5);
    }
}

} // namespace
