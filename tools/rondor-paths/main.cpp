// rondor-paths: a picture of every puck path, to look at them all at once.
// Enters a match in virtual time, then plays each path name on the rink as a
// resolved card would, painting the window with the game's own skin offscreen
// at every frame. For each path it writes NAME.png, a strip of the rink at its
// frames (left to right, top to bottom), and it writes all-paths.png, one rink
// per path with the flying puck's places drawn over it as a trail (the first
// place pale, the last one dark, the carrier and the man checked as boxes), so
// a save, a rebound and a miss can be told apart on one page.
//
//   rondor-paths [--seed N] [--size WxH] [--variant 1|2] [--only NAME]... OUTDIR
//
// --size paints the window at that many pixels (1920 x 1080 by default).
//
// Exit codes: 0 written; 2 bad arguments; 3 the game failed; 1 a picture could
// not be written.

#include "console/console.h"
#include "platform/window.h"
#include "qt/stage.h"
#include "rink/path_table.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Sample {
    QImage rink;
    QRectF puck;     // empty when the flying puck is hidden
    QRectF carrier;  // empty when hidden
    QRectF opponent; // the referee or the man checked; empty when hidden
};

bool run(rondor::ConsoleSession& s, const std::string& script, std::string* said = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    const int status = s.console.runScript(in, out, std::cerr);
    if (status != 0) std::cerr << out.str();
    if (said) *said = out.str();
    return status == 0;
}

} // namespace

int main(int argc, char** argv) {
    rondor::ConsoleOptions options;
    options.seed = 1;
    std::string outDir;
    std::vector<std::string> only;
    int width = 1920, height = 1080, variant = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 100 || height < 100) {
                std::fprintf(stderr, "rondor-paths: --size takes a size such as 1920x1080\n");
                return 2;
            }
        } else if (a == "--variant" && i + 1 < argc) {
            variant = std::atoi(argv[++i]) == 2 ? 2 : 1;
        } else if (a == "--only" && i + 1 < argc) {
            only.emplace_back(argv[++i]);
        } else if (outDir.empty() && a.rfind("--", 0) != 0) {
            outDir = a;
        } else {
            std::fprintf(stderr, "usage: rondor-paths [--seed N] [--size WxH] [--variant 1|2] [--only NAME]... OUTDIR\n");
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: rondor-paths [--seed N] [--size WxH] [--variant 1|2] [--only NAME]... OUTDIR\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QDir().mkpath(QString::fromStdString(outDir));

    rondor::ConsoleSession session(options);
    // Into a match, the rink up, the computer passing so nothing else moves.
    if (!run(session, "start\nenter\nset lightRunShownAtOnce True\nset computerPasses True\nwait 30000\n"
                      "click HockeyRDForm.LblShuffle\nwait 30000\nclick HockeyRDForm.lblPlayerDeal\nwait 20000\n"))
        return 3;
    rondor::qt::Stage stage(session.platform);
    stage.setAttribute(Qt::WA_DontShowOnScreen);
    stage.resize(width, height);
    stage.show();
    QApplication::processEvents();
    stage.refresh();
    rondor::Window* rink = session.platform.find("HockeyRDForm");
    if (!rink) return 3;

    struct Trail {
        std::string name;
        std::vector<Sample> samples;
    };
    std::vector<Trail> trails;
    for (const rondor::paths::PathRow& path : rondor::paths::pathRows) {
        const std::string name(rondor::tokenText(path.name));
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
        // The rink cleared, the puck on the centre mark, the path named as a
        // card the player just played would name it. The variant is drawn
        // with the paces: draw again until it is the one asked for.
        std::ostringstream setUp;
        for (const char* hidden : {"ImgJoueurREF", "LblPtyWhat", "ShapePty", "ImgNETvrai", "ImgJoueur",
                                   "ShpePuckLeft", "ShpePuckRight"})
            rink->control(hidden).setVisible(false);
        rink->control("ShpePuckMid").move(3900, 1740).setVisible(true);
        setUp << "set puckPathName " << name << "\n"
              << "set turnSide PlyrTurn\nset playedCardSide PlyrTurn\nset computerPathRuns 0\n"
              << "set replayMode NewCard\nset pathStartPending True\n"
              << "call StartPuckMoveTiming\nstate playVariant\n";
        std::string said;
        for (int attempt = 0; attempt < 12; ++attempt) {
            if (!run(session, setUp.str(), &said)) return 3;
            if (said.find("playVariant=" + std::to_string(variant)) != std::string::npos) break;
        }
        const QRect box = stage.controlRect(rink->control("PicBxPUCK"));
        Trail trail{name, {}};
        const rondor::Timer& settle = rink->timer("TimerPukZoom1");
        const rondor::Timer& flight = rink->timer("TimerGdPck");
        const rondor::Timer& frames = rink->timer("TimerPukZoom2");
        for (int t = 0; t < 12000 && !settle.enabled(); t += 10) {
            const int before = rink->control("ShpePuckXample2").left() + 7 * rink->control("ShpePuckXample2").top() +
                               3 * rink->control("ImgJoueur").left() + 5 * rink->control("ImgJoueurREF").left();
            session.clock.advance(10);
            const int after = rink->control("ShpePuckXample2").left() + 7 * rink->control("ShpePuckXample2").top() +
                              3 * rink->control("ImgJoueur").left() + 5 * rink->control("ImgJoueurREF").left();
            if (t > 0 && before == after && !settle.enabled()) continue; // nothing moved
            if (!flight.enabled() && !frames.enabled() && !settle.enabled()) break;
            stage.refresh();
            Sample s;
            s.rink = stage.grab(box).toImage();
            // A control's place on the rink picture, in the crop's pixels.
            const double scale = box.width() / rink->control("PicBxPUCK").width();
            const auto local = [&](const char* control) {
                const rondor::Control& c = rink->control(control);
                return c.visible() ? QRectF(c.left() * scale, c.top() * scale, c.width() * scale, c.height() * scale)
                                   : QRectF();
            };
            s.puck = local("ShpePuckXample2");
            s.carrier = local("ImgJoueur");
            s.opponent = local("ImgJoueurREF");
            trail.samples.push_back(std::move(s));
        }
        if (trail.samples.empty()) continue;
        // The strip: the frames four a row, half size.
        const QSize cell = trail.samples.front().rink.size() / 2;
        const int perRow = 4;
        const int rows = (static_cast<int>(trail.samples.size()) + perRow - 1) / perRow;
        QImage strip(cell.width() * perRow, cell.height() * rows + 40, QImage::Format_RGB32);
        strip.fill(Qt::white);
        {
            QPainter p(&strip);
            p.setPen(Qt::black);
            p.setFont(QFont("DejaVu Sans", 16, QFont::Bold));
            p.drawText(QRect(8, 4, strip.width(), 32), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromStdString(name + "  (" + std::to_string(trail.samples.size()) + " frames)"));
            for (std::size_t i = 0; i < trail.samples.size(); ++i) {
                const QPoint at(static_cast<int>(i % perRow) * cell.width(), 40 + static_cast<int>(i / perRow) * cell.height());
                p.drawImage(QRect(at, cell), trail.samples[i].rink);
                p.drawText(QRect(at + QPoint(6, 4), QSize(60, 24)), QString::number(i + 1));
            }
        }
        if (!strip.save(QString::fromStdString(outDir + "/" + name + ".png"))) return 1;
        trails.push_back(std::move(trail));
    }
    if (trails.empty()) return 0;

    // All the trails on one page.
    const QSize cell = trails.front().samples.front().rink.size() / 2;
    const int perRow = 6;
    const int rows = (static_cast<int>(trails.size()) + perRow - 1) / perRow;
    QImage page(cell.width() * perRow, (cell.height() + 28) * rows, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < trails.size(); ++i) {
        const Trail& t = trails[i];
        const QPointF at(static_cast<int>(i % perRow) * cell.width(), static_cast<int>(i / perRow) * (cell.height() + 28));
        p.save();
        p.translate(at);
        p.setPen(Qt::black);
        p.setFont(QFont("DejaVu Sans", 11, QFont::Bold));
        p.drawText(QRectF(4, 2, cell.width(), 24), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(t.name));
        p.translate(0, 28);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(cell)), t.samples.front().rink);
        p.scale(0.5, 0.5);
        const double n = static_cast<double>(t.samples.size());
        for (std::size_t k = 0; k < t.samples.size(); ++k) {
            const Sample& s = t.samples[k];
            const int shade = static_cast<int>(220 - 200 * (k / std::max(1.0, n - 1)));
            if (!s.carrier.isEmpty()) {
                p.setPen(QPen(QColor(40, 120, 255, 90), 2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(s.carrier);
            }
            if (!s.opponent.isEmpty()) {
                p.setPen(QPen(QColor(230, 60, 40, 90), 2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(s.opponent);
            }
            if (!s.puck.isEmpty()) {
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(QColor(shade, shade, 0));
                p.drawEllipse(s.puck);
            }
        }
        p.restore();
    }
    p.end();
    if (!page.save(QString::fromStdString(outDir + "/all-paths.png"))) return 1;
    return 0;
}
