#include "qt/command_line.h"

#include <charconv>
#include <limits>

namespace rondor::qt {

namespace {

template <class T> bool parseNumber(const std::string& text, T& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string usageText() {
    return "Utilisation : rondor [options]\n"
           "\n"
           "  --seed N               rejoue le même match : N est la graine du hasard (0 à "
           "18446744073709551615)\n"
           "  --mute                 sans le son\n"
           "  --fullscreen           en plein écran\n"
           "  --demo                 ouvre la fenêtre de démonstration au lieu du jeu\n"
           "  --contact-sheet F.png  dessine toutes les images du jeu dans F.png et s'arrête\n"
           "  --screenshot F.png     (développement) enregistre la fenêtre dans F.png après --quit-after\n"
           "  --quit-after MS        (développement) quitte après MS millisecondes ; avec ces deux\n"
           "                         options, le jeu ne vérifie pas qu'une autre copie tourne\n"
           "  --autoplay             (développement) le jeu se joue seul : un automate clique la fenêtre\n"
           "  --help                 cette aide\n"
           "  --version              la version\n";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine out;
    CommandLine& o = out.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        if (flag.rfind("--", 0) == 0) {
            if (auto eq = flag.find('='); eq != std::string::npos) {
                inlineValue = flag.substr(eq + 1);
                flag.resize(eq);
            }
        }
        auto value = [&](std::string& into) {
            if (inlineValue) {
                into = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        auto missing = [&] { out.error = "l'option " + flag + " attend une valeur"; };
        auto noValue = [&] {
            if (!inlineValue) return true;
            out.error = "l'option " + flag + " ne prend pas de valeur";
            return false;
        };

        std::string v;
        if (flag == "--seed") {
            if (!value(v)) {
                missing();
                return out;
            }
            std::uint64_t n = 0;
            if (!parseNumber(v, n)) {
                out.error = "--seed attend un nombre entier de 0 à 18446744073709551615, pas « " + v + " »";
                return out;
            }
            o.seed = n;
        } else if (flag == "--quit-after") {
            if (!value(v)) {
                missing();
                return out;
            }
            int ms = 0;
            if (!parseNumber(v, ms)) {
                out.error = "--quit-after attend un nombre de millisecondes, pas « " + v + " »";
                return out;
            }
            o.quitAfterMs = ms;
        } else if (flag == "--contact-sheet" || flag == "--screenshot") {
            if (!value(v) || v.empty()) {
                missing();
                return out;
            }
            (flag == "--screenshot" ? o.screenshot : o.contactSheet) = v;
        } else if (flag == "--mute") {
            if (!noValue()) return out;
            o.mute = true;
        } else if (flag == "--fullscreen") {
            if (!noValue()) return out;
            o.fullscreen = true;
        } else if (flag == "--demo") {
            if (!noValue()) return out;
            o.demo = true;
        } else if (flag == "--autoplay") {
            if (!noValue()) return out;
            o.autoplay = true;
        } else if (flag == "--help" || flag == "-h") {
            if (!noValue()) return out;
            o.help = true;
        } else if (flag == "--version") {
            if (!noValue()) return out;
            o.version = true;
        } else {
            out.error = "option inconnue : " + args[i];
            return out;
        }
    }
    if (!o.screenshot.empty() && !o.quitAfterMs) o.quitAfterMs = 1000;
    return out;
}

} // namespace rondor::qt
