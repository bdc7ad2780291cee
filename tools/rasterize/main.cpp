/*
 * Turns one picture file into another, drawing an SVG at the given scale or converting any other
 * picture, and exits with 1 when that throws.
 */
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/view/Display.h"
#include "engine/view/Pictures.h"

int main(int argc, char** argv) {
    CLI::App app{
        "Draws an SVG file as the game would, and writes it as a PNG; or writes a picture again as a JPEG or "
        "a PNG, after the extension of the second file."};
    std::string svg;
    std::string png;
    double scale = 1;
    app.add_option("svg", svg, "The drawing, or a picture")->required()->check(CLI::ExistingFile);
    app.add_option("png", png, "The picture to write")->required();
    app.add_option("scale", scale, "Pixels to each of the drawing's own")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    try {
        // The match is exact, so a file ending in ".SVG" is taken for a picture to convert. The
        // scale counts only for a drawing.
        if (std::filesystem::path(svg).extension() == ".svg") {
            varnok::RasterizeSvg(svg, png, scale);
        } else {
            varnok::ConvertPicture(svg, png);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "rasterize: {}\n", failure.what());
        return 1;
    }
    return 0;
}
