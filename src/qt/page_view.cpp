/*
 * Shows the game's local HTML pages in a text browser confined to one root folder. Every address,
 * link and resource becomes a canonical file path through resolvePageAddress, which refuses
 * anything outside the root. localFile maps URLs relative to the shown page onto that same check.
 * shownFile_ is set by showAddress and cleared by refuse, and it is the base for relative links.
 * URLs written art: come from the picture catalogue instead of files.
 */
#include "qt/page_view.h"

#include "qt/install_paths.h"

#include "art/picture_catalogue.h"
#include "qt/picture_source.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>

namespace rondor::qt {

namespace {

const QString refusedPage = QStringLiteral(
    "Cette page n'est pas disponible.\n\n"
    "Seules les pages du jeu, installées avec lui, s'ouvrent ici.");

// Converts a picture's twip size to pixels: a picture 960 twips wide shows 64 pixels wide.
constexpr int twipsPerPixel = 15;

bool isWebScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isPage(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

// What a refused resource gives: something, so that nobody behind the view
// goes looking for the file itself.
QVariant nothing(int type) {
    if (type == QTextDocument::ImageResource) return QVariant(QImage());
    return QVariant(QString());
}

} // namespace

void DesktopLinkOpener::open(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

QString programPagesFolder() {
    return programDataFolder(QStringLiteral("pages"));
}

std::optional<QString> resolvePageAddress(const QString& root, const QString& address) {
    // Backslashes and NUL characters are refused before any path handling, so no path built below
    // holds one.
    if (address.isEmpty() || address.contains(QLatin1Char('\\')) || address.contains(QChar(0))) return std::nullopt;
    // No scheme of any kind: the address is a path inside the folder.
    if (!QUrl(address).scheme().isEmpty() || address.contains(QLatin1Char(':'))) return std::nullopt;
    if (QDir::isAbsolutePath(address)) return std::nullopt;
    // Any ".." segment refuses the whole address, even one that would stay inside the folder, such
    // as "a/../b.htm".
    for (const QString& part : address.split(QLatin1Char('/')))
        if (part == QLatin1String("..")) return std::nullopt;
    const QString folder = QFileInfo(root).canonicalFilePath();
    // Empty when the root folder does not exist, which refuses every address.
    if (folder.isEmpty()) return std::nullopt;
    const QFileInfo file(QDir(folder).filePath(address));
    if (!file.exists() || !file.isFile()) return std::nullopt;
    // Even through a link, the file must lie inside the folder.
    const QString real = file.canonicalFilePath();
    if (real.isEmpty() || !real.startsWith(folder + QLatin1Char('/'))) return std::nullopt;
    return real;
}

PageView::PageView(QString root, QWidget* parent) : QTextBrowser(parent), root_(std::move(root)) {
    // Clicks reach only followLink; the browser itself neither follows nor opens any link.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    connect(this, &QTextBrowser::anchorClicked, this, &PageView::followLink);
}

bool PageView::showAddress(const QString& address) {
    address_ = address;
    const std::optional<QString> file = resolvePageAddress(root_, address);
    // A file that resolves but is not .htm or .html is refused, just like one that does not
    // resolve.
    if (!file || !isPage(*file)) {
        refuse();
        return false;
    }
    shownFile_ = *file;
    const QUrl target = QUrl::fromLocalFile(*file);
    // Showing the page already shown reloads it rather than setting the same source again.
    if (source() == target)
        reload();
    else
        setSource(target, QTextDocument::HtmlResource);
    return true;
}

void PageView::refuse() {
    shownFile_.clear();
    setPlainText(refusedPage);
}

std::optional<QString> PageView::localFile(const QUrl& url) const {
    QString path;
    if (url.scheme() == QLatin1String("file")) {
        path = url.toLocalFile();
    } else if (url.scheme().isEmpty() && !url.path().isEmpty()) {
        // A name relative to the page shown (or to the folder).
        const QString base = shownFile_.isEmpty() ? root_ : QFileInfo(shownFile_).absolutePath();
        path = QDir::isAbsolutePath(url.path()) ? url.path() : QDir(base).filePath(url.path());
    } else {
        return std::nullopt;
    }
    const QString folder = QFileInfo(root_).canonicalFilePath();
    if (folder.isEmpty()) return std::nullopt;
    // The path goes back through resolvePageAddress as a relative address, so the same refusals
    // hold: a path outside the folder comes out starting with ".." and is refused.
    return resolvePageAddress(root_, QDir(folder).relativeFilePath(QDir::cleanPath(path)));
}

QVariant PageView::loadResource(int type, const QUrl& name) {
    if (name.scheme() == QLatin1String("art")) {
        // One of the game's own drawings, by its picture key.
        if (type != QTextDocument::ImageResource) return nothing(type);
        const std::string key = name.path().toStdString();
        const art::PictureInfo* info = art::findPicture(key);
        if (!info) return nothing(type);
        // Without a recorded size, a picture is drawn at 64 by 64 pixels.
        const QSize size(info->widthTwips > 0 ? info->widthTwips / twipsPerPixel : 64,
                         info->heightTwips > 0 ? info->heightTwips / twipsPerPixel : 64);
        const QPixmap pixmap = picturePixmap(key, size, devicePixelRatioF());
        return pixmap.isNull() ? nothing(type) : QVariant(pixmap.toImage());
    }
    const std::optional<QString> file = localFile(name);
    if (!file) return nothing(type);
    QFile f(*file);
    if (!f.open(QIODevice::ReadOnly)) return nothing(type);
    const QByteArray bytes = f.readAll();
    switch (type) {
    case QTextDocument::HtmlResource:
    case QTextDocument::StyleSheetResource:
        return QString::fromUtf8(bytes);
    case QTextDocument::ImageResource: {
        QImage image;
        image.loadFromData(bytes);
        return image;
    }
    default:
        return nothing(type);
    }
}

void PageView::followLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (isWebScheme(scheme)) {
        // Only a valid web address with a host goes out, to the opener that was set or else the
        // desktop's browser.
        if (url.isValid() && !url.host().isEmpty()) (opener_ ? opener_ : &desktop_)->open(url);
        return;
    }
    // Mail, scripts, pictures, anything else: nothing.
    if (!scheme.isEmpty() && scheme != QLatin1String("file")) return;
    // An anchor of the page shown.
    if (url.path().isEmpty() && url.hasFragment()) {
        scrollToAnchor(url.fragment());
        return;
    }
    const std::optional<QString> file = localFile(url);
    // A link to the page already shown, with a fragment, scrolls there without reloading it.
    if (file && *file == shownFile_ && url.hasFragment()) {
        scrollToAnchor(url.fragment());
        return;
    }
    if (!file) {
        refuse();
        return;
    }
    const QString folder = QFileInfo(root_).canonicalFilePath();
    // The canonical file becomes a root-relative address again, so showAddress records it and
    // checks it like any address the game gives.
    if (showAddress(QDir(folder).relativeFilePath(*file)) && url.hasFragment()) scrollToAnchor(url.fragment());
}

} // namespace rondor::qt
