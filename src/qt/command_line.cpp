/*
 * Turns the program's arguments into a CommandLine, and builds the help text shown for --help.
 * parseCommandLine walks the arguments once and accepts both "--flag value" and "--flag=value". It
 * stops at the first error, leaving a message in ParsedCommandLine::error beside the options read
 * so far. After the walk it fills in a default and rejects combinations that cannot go together.
 * usageText ends with the rink's key table, padded into columns.
 */
#include "qt/command_line.h"

#include "rules/rink_keys.h"

#include <charconv>
#include <limits>

namespace rondor::qt {

namespace {

// Accepts only a whole string of decimal digits. "12x" fails because from_chars stops before the
// end, and a value past the type's range fails with an error code. A leading sign is refused up
// front, so int targets such as --quit-after can never be negative.
template <class T> bool parseNumber(const std::string& text, T& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The rink's keys, from their one table.
std::string keyboardHelp() {
    std::string out = "\nAu clavier, pendant un match :\n";
    for (const rink_keys::KeyCommand& c : rink_keys::commands) {
        std::string label(c.label);
        // Padded by characters, not bytes: "Entrée" and "Échap" carry accents.
        std::size_t width = 0;
        // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). "Entrée" is 7 bytes
        // but 6 characters, so it gets 2 spaces to reach 8 columns.
        for (const char ch : label)
            width += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
        // A label of 8 or more characters still gets one space before its description.
        out += "  " + label + std::string(width < 8 ? 8 - width : 1, ' ') + std::string(c.what) + "\n";
    }
    return out;
}

} // namespace

std::string usageText() {
    return "Utilisation : rondor [options]\n"
           "\n"
           "  --seed N               rejoue le même match : N est la graine du hasard (0 à "
           "18446744073709551615)\n"
           "  --mute                 commence sans le son (« Son » au menu le remet)\n"
           "  --fullscreen           en plein écran\n"
           "  --demo                 ouvre la fenêtre de démonstration au lieu du jeu\n"
           "  --contact-sheet F.png  dessine toutes les images du jeu dans F.png et s'arrête\n"
           "  --icons DOSSIER        dessine l'icône du jeu en plusieurs tailles dans DOSSIER et s'arrête\n"
           "  --screenshot F.png     (développement) enregistre la fenêtre dans F.png après --quit-after\n"
           "  --quit-after MS        (développement) quitte après MS millisecondes ; avec ces deux\n"
           "                         options, le jeu ne vérifie pas qu'une autre copie tourne\n"
           "  --autoplay             (développement) le jeu se joue seul : un automate clique la fenêtre\n"
           "  --record FICHIER       enregistre la partie (graine, écran, chaque geste et son moment)\n"
           "                         en script pour rondor-cli FICHIER ou rondor --replay FICHIER\n"
           "  --replay FICHIER       rejoue dans la fenêtre une partie enregistrée, à son rythme ;\n"
           "                         la souris et le clavier n'y font rien, la fenêtre reste à la fin\n"
           "  --data-folders         dit où le jeu trouve ses sons et ses pages, et s'arrête\n"
           "  --help                 cette aide\n"
           "  --version              la version\n" +
           keyboardHelp();
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine out;
    CommandLine& o = out.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" are split at the first '='. "--seed=5" gives flag
        // "--seed" and value "5", while "-h=x" stays whole and is reported as unknown.
        if (flag.rfind("--", 0) == 0) {
            if (auto eq = flag.find('='); eq != std::string::npos) {
                inlineValue = flag.substr(eq + 1);
                flag.resize(eq);
            }
        }
        // Prefers the inline value, even an empty one. Otherwise it consumes the next argument
        // whatever it looks like, so "--record --mute" records into a file named "--mute". It
        // returns false only when the arguments run out.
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
        // Flags without a value refuse an inline one, so "--mute=1" is an error and sets nothing.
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
        } else if (flag == "--record" || flag == "--replay") {
            // An empty inline value such as "--record=" is reported as a missing value.
            if (!value(v) || v.empty()) {
                missing();
                return out;
            }
            (flag == "--record" ? o.recordFile : o.replayFile) = v;
        } else if (flag == "--contact-sheet" || flag == "--screenshot" || flag == "--icons") {
            if (!value(v) || v.empty()) {
                missing();
                return out;
            }
            (flag == "--screenshot" ? o.screenshot : flag == "--icons" ? o.iconFolder : o.contactSheet) = v;
        } else if (flag == "--mute") {
            if (!noValue()) return out;
            o.mute = true;
        } else if (flag == "--fullscreen") {
            if (!noValue()) return out;
            o.fullscreen = true;
        } else if (flag == "--data-folders") {
            if (!noValue()) return out;
            o.dataFolders = true;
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
            // The message quotes the whole argument, including any "=value" part.
            out.error = "option inconnue : " + args[i];
            return out;
        }
    }
    // --screenshot without --quit-after gets a default of 1000 ms.
    if (!o.screenshot.empty() && !o.quitAfterMs) o.quitAfterMs = 1000;
    // o.seed tests whether a seed was given, so even "--seed 0" conflicts with --replay. Repeating
    // an option is not an error: the last value read wins.
    if (!o.replayFile.empty() && (o.seed || o.demo || o.autoplay)) {
        out.error = "--replay prend la graine et les gestes dans son fichier : ni --seed, ni --demo, ni --autoplay";
        return out;
    }
    return out;
}

} // namespace rondor::qt
