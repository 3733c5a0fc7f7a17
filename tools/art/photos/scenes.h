// The thirteen photographs' scenes, one source file each under birds/.
#pragma once

#include "scene.h"

#include <memory>

namespace photo {

// These match the pointer type of Shot::scene, through which photograph gets its scene. The caller
// owns the result, which must not be null because photograph dereferences it at once.
std::unique_ptr<Scene> owlScene();
std::unique_ptr<Scene> sparrowScene();
std::unique_ptr<Scene> whiteEyeScene();
std::unique_ptr<Scene> longTailedTitScene();
std::unique_ptr<Scene> duskyThrushScene();
std::unique_ptr<Scene> shrikeScene();
std::unique_ptr<Scene> bushWarblerScene();
std::unique_ptr<Scene> pygmyWoodpeckerScene();
std::unique_ptr<Scene> kingfisherScene();
std::unique_ptr<Scene> crestedKingfisherScene();
std::unique_ptr<Scene> bulbulScene();
std::unique_ptr<Scene> greatTitScene();
std::unique_ptr<Scene> lapwingScene();

} // namespace photo
