#pragma once

namespace varnok {

class Engine;

/// Tells the engine what each scene is made of, and what happens once after the first has loaded.
void RegisterScenes(Engine& engine);

} // namespace varnok
