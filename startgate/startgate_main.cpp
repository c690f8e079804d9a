// The main line, the drawing of the start window and the module's error handler.
#include "common/data_folders.h"
#include "common/runtime_error.h"
#include "programbase/busy_retry.h"
#include "programbase/leaving.h"
#include "startgate/start_pictures.h"
#include "startgate/startgate_module.h"

#include <array>

namespace qv {

namespace {

constexpr Rgb kBackground = rgb(241, 245, 250);

constexpr int kEmbossDepth = 5;     // the deepest layer's offset
constexpr int kPictureRight = 380;  // the picture's right edge, inside its frame

// A title drawn in layers so that it shows as an outline lit from the upper left with a shadow to
// the lower right: the last layer, in the background colour, hides the letter bodies.
struct Layer {
    Rgb colour;
    int dx, dy;
};
constexpr std::array<Layer, 5> kEmbossed = {
    {{kSilver, 0, 0}, {kWhite, 1, 1}, {kWhite, 2, 2}, {kGrey, kEmbossDepth, kEmbossDepth}, {kBackground, 3, 3}}};

void print_embossed(Surface& s, int x, int y, const std::string& text) {
    for (const Layer& layer : kEmbossed) {
        s.set_text_colour(layer.colour);
        s.print_at(x + layer.dx, y + layer.dy, text);
    }
}

}  // namespace

Startgate::Startgate(Runtime& rt, StartgateSetup setup)
    : Module(rt), setup_(std::move(setup)), program_(setup_.program_folder) {
    add_startgate_forms(rt.resources());
    handlers<Startgate>({
        {"MAINFORM_START", &Startgate::MAINFORM_START},
        {"BUTTON1_ON", &Startgate::BUTTON1_ON},
        {"BUTTON2_ON", &Startgate::BUTTON2_ON},
    });
}

void Startgate::MODULE_MAIN() {
    // Until the error handler is installed, a failure ends the program with the runtime's report.
    ENSURE_DATA_FOLDERS();
    window().set_back_colour(kBackground);
    window().surface().clear();
    PROGRAM_VERSION = "2.23";
    error_handler_installed_ = true;

    // From here a failing step goes to the error handler, which ends the program unless the error
    // may be passed over, and the line goes on with the next step.
    const auto handler = [this](const RuntimeError& e) { ON_ERROR_HANDLER(e); };
    skip_failure([&] { DRAW_START_WINDOW(); }, handler);
    skip_failure(
        [&] {
            if (second_instance_refused(rt(), "startgate")) rt().end();
        },
        handler);
    // The runtime waits for events from here; the start window's open event runs the checks.
}

void Startgate::ENSURE_DATA_FOLDERS() { ensure_data_folders(program_.program_folder()); }

void Startgate::DRAW_START_WINDOW() {
    Form& form = window();
    Surface& s = form.surface();
    form.set_always_on_top(false);

    // Frame around the buttons.
    s.box(411, 311, 694, 421, kWhite);
    s.box(410, 310, 693, 420, kSilver);

    for (const char* name : {"BUTTON1", "BUTTON2"}) form[name].set_font(Font{.face = kMincho, .size = 20});
    form["BUTTON1"].set_caption("ＳＴＡＲＴ");
    form["BUTTON2"].set_caption("ＥＸＩＴ");

    // The picture in a sunken frame four dots wide, then the badge.
    draw_start_picture(s, 15, 15, 370, 385);
    for (int d = 0; d < 4; ++d) s.box(15 - d, 15 - d, 380 + d, 395 + d, kSilver);
    for (int d = 1; d <= 3; ++d) {
        const Rgb edge = d < 3 ? kWhite : kSilver;
        s.line(380 + d, 15 - d, 380 + d, 395 + d, edge);
        s.line(15 - d, 395 + d, 380 + d, 395 + d, edge);
    }
    draw_start_badge(s, 560, 10, 150, 115);

    s.set_font(Font{.face = kMincho, .size = 40, .bold = true, .italic = true});
    print_embossed(s, 21, 37, "Quorvale");
    // The version line in the largest size up to 42 that keeps it, shadow and all, on the picture.
    const std::string version = "for Linux ver." + PROGRAM_VERSION;
    int size = 42;
    for (s.set_font_size(size); size > 8 && 87 + s.text_width(version) + kEmbossDepth > kPictureRight;)
        s.set_font_size(--size);
    print_embossed(s, 87, 87, version);

    s.set_font_face(kMincho);
    s.set_font_size(18);
    s.set_bold(true);
    s.set_text_colour(kSilver);
    s.print_at(16, 411, "Quorvale ver." + PROGRAM_VERSION);
    s.set_text_colour(kNavy);
    s.print_at(14, 410, "Quorvale ver." + PROGRAM_VERSION);

    s.box(6, 6, 711, 439, kWhite);
    s.box(5, 5, 710, 438, kSilver);
    s.set_font_face(kMincho);
    s.set_bold(false);
}

void Startgate::ON_ERROR_HANDLER(const RuntimeError& error) {
    if (!error_handler_installed_) throw error;
    window().set_pointer(Pointer::Arrow);
    switch (error.code()) {
    case err::path_not_found:
    case err::file_not_found:  // a missing file or program counts as a missing path here
    case err::system_call: return;
    default:
        rt().msgbox("エラ－が発生しました！実行プログラムを閉じます！", "ERROR", Buttons::Ok, Icon::Exclamation);
        window().surface().clear();
        rt().end();
    }
}

}  // namespace qv
