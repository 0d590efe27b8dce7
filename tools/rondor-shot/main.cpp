// rondor-shot: a picture of the game in any state a console script reaches.
// Runs the script in virtual time exactly as rondor-cli does, then paints the
// windows it left open with the game's own skin, offscreen, into a PNG. A tool
// for looking at what the game shows (a goal, a penalty, a question) without
// playing up to it by hand.
//
//   rondor-shot [--seed N] [--fast] [--size WxH] SCRIPT OUT.png
//
// --size paints the window at that many pixels (800 x 600 by default).
//
// Exit codes: 0 written; 2 bad arguments or a refused line; 3 the game failed;
// 1 the picture could not be written.

#include "console/console.h"
#include "qt/stage.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    rondor::ConsoleOptions options;
    std::string script, out;
    int width = 800, height = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            options.seed = std::strtoull(argv[++i], &end, 10);
            if (!end || *end) {
                std::fprintf(stderr, "rondor-shot: --seed takes a whole number\n");
                return 2;
            }
        } else if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 100 || height < 100 ||
                width > 10000 || height > 10000) {
                std::fprintf(stderr, "rondor-shot: --size takes a size such as 1920x1080\n");
                return 2;
            }
        } else if (a == "--fast") {
            options.fastGame = true;
        } else if (script.empty()) {
            script = a;
        } else if (out.empty()) {
            out = a;
        } else {
            std::fprintf(stderr, "usage: rondor-shot [--seed N] [--fast] [--size WxH] SCRIPT OUT.png\n");
            return 2;
        }
    }
    if (script.empty() || out.empty()) {
        std::fprintf(stderr, "usage: rondor-shot [--seed N] [--fast] [--size WxH] SCRIPT OUT.png\n");
        return 2;
    }
    std::ifstream in(script);
    if (!in) {
        std::fprintf(stderr, "rondor-shot: cannot read %s\n", script.c_str());
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);

    rondor::ConsoleSession session(options);
    const int status = session.console.runScript(in, std::cout, std::cerr);
    if (status != 0) return status;

    rondor::qt::Stage stage(session.platform);
    stage.resize(width, height);
    stage.refresh();
    if (!stage.grab().save(QString::fromStdString(out))) {
        std::fprintf(stderr, "rondor-shot: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
