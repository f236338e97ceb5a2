// One frame of input as demo text, through the one list of the record's fields by name.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <vector>

#include "shell/input.h"
#include "shell/snapshot.h"

namespace mw {

namespace {
// Every field of the record by its name in a demo file: the one list the demo format is read and
// written through. Names are never reused for another meaning; a field that changes meaning
// gets a new name, so old demos fail loudly instead of replaying something else.
struct xinputfield {
    const char* name;
    bool xinput::*flag;   // a key or button, or
    float xinput::*axis;  // a value such as a stick or the mouse
};
constexpr xinputfield inputFields[] = {
    {"escape", &xinput::escape, nullptr},
    {"tab", &xinput::tab, nullptr},
    {"rightCtrl", &xinput::rightCtrl, nullptr},
    {"space", &xinput::space, nullptr},
    {"up", &xinput::up, nullptr},
    {"down", &xinput::down, nullptr},
    {"left", &xinput::left, nullptr},
    {"right", &xinput::right, nullptr},
    {"padAvailable", &xinput::padAvailable, nullptr},
    {"padMenu", &xinput::padMenu, nullptr},
    {"padB", &xinput::padB, nullptr},
    {"padY", &xinput::padY, nullptr},
    {"padA", &xinput::padA, nullptr},
    {"padTrigger", &xinput::padTrigger, nullptr},
    {"padUp", &xinput::padUp, nullptr},
    {"padDown", &xinput::padDown, nullptr},
    {"padLeft", &xinput::padLeft, nullptr},
    {"padRight", &xinput::padRight, nullptr},
    {"stickX", nullptr, &xinput::stickX},
    {"stickY", nullptr, &xinput::stickY},
    {"mouseX", nullptr, &xinput::mouseX},
    {"mouseY", nullptr, &xinput::mouseY},
    {"mouseClick", &xinput::mouseClick, nullptr},
    {"upPressed", &xinput::upPressed, nullptr},
    {"downPressed", &xinput::downPressed, nullptr},
    {"keyA", &xinput::keyA, nullptr},
    {"keyD", &xinput::keyD, nullptr},
    {"keyLeft", &xinput::keyLeft, nullptr},
    {"keyRight", &xinput::keyRight, nullptr},
    {"keyY", &xinput::keyY, nullptr},
    {"keyN", &xinput::keyN, nullptr},
    {"keyW", &xinput::keyW, nullptr},
    {"keyS", &xinput::keyS, nullptr},
    {"touch", &xinput::touch, nullptr},
    {"key0", &xinput::key0, nullptr},
    {"key1", &xinput::key1, nullptr},
    {"key2", &xinput::key2, nullptr},
    {"key3", &xinput::key3, nullptr},
    {"key4", &xinput::key4, nullptr},
    {"key5", &xinput::key5, nullptr},
    {"key6", &xinput::key6, nullptr},
    {"key7", &xinput::key7, nullptr},
    {"key8", &xinput::key8, nullptr},
    {"key9", &xinput::key9, nullptr},
    {"keyBackspace", &xinput::keyBackspace, nullptr},
};

// A field added to xinput but not named above would be left out of every demo. This trips when
// the record changes size, as a reminder to name the new field there (then update both numbers).
static_assert(sizeof(xinput) == 60 && std::size(inputFields) == 45,
              "name every field of xinput in inputFields");

const xinputfield* findField(const std::string& name) {
    for (const xinputfield& f : inputFields) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

// A float written with enough digits to come back bit for bit.
std::string floatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

// The C library's reader (the game never changes its locale), as the browser's standard library
// has no from_chars for floats; held to the same rules: the whole text, no leading space or plus
// sign, no hexadecimal, nothing out of range.
bool parseFloat(const std::string& text, float& out) {
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])) ||
        text.find_first_of("xX") != std::string::npos)
        return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}
}  // namespace

void keepinput(xsnap& s, xinput& in) {
    static_assert(std::size(inputFields) <= 64, "one bit for each field");
    uint64_t on = 0;
    for (std::size_t i = 0; i < std::size(inputFields); ++i) {
        const xinputfield& f = inputFields[i];
        if (f.flag != nullptr ? in.*(f.flag) : in.*(f.axis) != 0) on |= uint64_t{1} << i;
    }
    s.raw(on);
    if (!s.reading()) {
        for (std::size_t i = 0; i < std::size(inputFields); ++i)
            if (inputFields[i].axis != nullptr && (on >> i & 1) != 0) s.raw(in.*(inputFields[i].axis));
        return;
    }
    in = xinput{};
    // Only what writes back to the same bytes reads whole: no bit past the fields, no value of 0.
    if (std::size(inputFields) < 64 && on >> std::size(inputFields) != 0) s.fail();
    for (std::size_t i = 0; i < std::size(inputFields) && !s.broken(); ++i) {
        const xinputfield& f = inputFields[i];
        if ((on >> i & 1) == 0) continue;
        if (f.flag != nullptr) {
            in.*(f.flag) = true;
            continue;
        }
        s.raw(in.*(f.axis));
        if (in.*(f.axis) == 0) s.fail();
    }
}

std::vector<std::string> inputFieldNames() {
    std::vector<std::string> names;
    for (const xinputfield& f : inputFields) names.push_back(f.name + std::string(f.axis != nullptr ? "=" : ""));
    return names;
}

std::string inputText(const xinput& in) {
    std::string text;
    for (const xinputfield& f : inputFields) {
        std::string word;
        if (f.flag != nullptr && in.*(f.flag)) word = f.name;
        if (f.axis != nullptr && in.*(f.axis) != 0) word = std::string(f.name) + "=" + floatText(in.*(f.axis));
        if (word.empty()) continue;
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

bool inputFromText(const std::string& text, xinput& out, std::string& error) {
    out = xinput{};
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const std::size_t eq = word.find('=');
        const std::string name = word.substr(0, eq);
        const xinputfield* f = findField(name);
        if (f == nullptr) {
            error = "unknown input '" + name + "'";
            return false;
        }
        if (f->flag != nullptr) {
            if (eq != std::string::npos) {
                error = "input '" + name + "' takes no value";
                return false;
            }
            out.*(f->flag) = true;
        } else if (eq == std::string::npos || !parseFloat(word.substr(eq + 1), out.*(f->axis))) {
            error = "input '" + name + "' needs a number, as in " + name + "=0.5";
            return false;
        }
    }
    return true;
}

}  // namespace mw
