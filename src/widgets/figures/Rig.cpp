/*
 * Reads a figure's bones, anchors and clips from its JSON file once, and works out a pose for each
 * bone at a given time of a clip. Bone poses stay in the art's pixels and degrees, whereas anchors
 * and the shadow's width are turned into world units on reading. Sampling starts from the rest
 * pose and lets each track overwrite one property of one bone.
 */
#include "widgets/figures/Rig.h"

#include <algorithm>
#include <cmath>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Paths.h"
#include "engine/view/World.h"

namespace varnok {
namespace {

float ReadFloat(const Json& number) {
    return static_cast<float>(number.AsDouble());
}

std::vector<float> ReadFloats(const Json& list) {
    std::vector<float> numbers;
    std::ranges::transform(list.Elements(), std::back_inserter(numbers), ReadFloat);
    return numbers;
}

// The art's y points down, so it changes sign. Fewer than two numbers throw.
Vec2 ReadAnchor(const Json& point) {
    const std::vector<float> pixels = ReadFloats(point);
    return {pixels.at(0) / kArtPixelsPerUnit, -pixels.at(1) / kArtPixelsPerUnit};
}

RigBone ReadBone(const Json& json) {
    RigBone bone;
    // Alpha is not read here and keeps its default of 1.
    bone.rest = {ReadFloat(json["x"]), ReadFloat(json["y"]), ReadFloat(json["rotation"]), ReadFloat(json["scale"])};
    // A negative parent marks a bone that hangs on the figure itself.
    if (const int parent = json["parent"].AsInt(); parent >= 0) {
        bone.parent = parent;
    }
    if (json.Contains("sprite")) {
        bone.sprite = json["sprite"].AsString();
    }
    if (json.Contains("slot")) {
        bone.slot = json["slot"].AsInt();
        bone.suffix = json["suffix"].AsString();
    }
    if (json.Contains("order")) {
        bone.order = json["order"].AsInt();
    }
    return bone;
}

RigTrack ReadTrack(const Json& json) {
    // Pointers to members let Sample write any property by the same assignment; a name not listed
    // here throws.
    static const std::map<std::string, float BonePose::*> properties = {{"x", &BonePose::x},
                                                                        {"y", &BonePose::y},
                                                                        {"rotation", &BonePose::rotation},
                                                                        {"scale", &BonePose::scale},
                                                                        {"alpha", &BonePose::alpha}};
    return {static_cast<size_t>(json["bone"].AsInt()), properties.at(json["property"].AsString()),
            ReadFloats(json["times"]), ReadFloats(json["values"])};
}

RigClip ReadClip(const Json& json) {
    RigClip clip;
    clip.length = json["length"].AsDouble();
    clip.loop = json["loop"].AsBool();
    for (const Json& event : json["events"].Elements()) {
        clip.events.push_back({event["time"].AsDouble(), event["name"].AsString()});
    }
    std::ranges::transform(json["tracks"].Elements(), std::back_inserter(clip.tracks), ReadTrack);
    return clip;
}

Rig ReadRig(std::string_view name) {
    const Json json = Json::Parse(ReadFile(Paths::Assets() / "art" / "figures" / (std::string(name) + ".json")));
    const Json& anchors = json["anchors"];
    Rig rig;
    rig.headTop = ReadAnchor(anchors["headTop"]);
    rig.hitPoint = ReadAnchor(anchors["hitPoint"]);
    rig.shadowWidth = ReadFloat(anchors["shadowWidth"]) / kArtPixelsPerUnit;
    std::ranges::transform(json["bones"].Elements(), std::back_inserter(rig.bones), ReadBone);
    for (const auto& [clipName, clip] : json["clips"].Members()) {
        rig.clips.emplace(clipName, ReadClip(clip));
    }
    return rig;
}

} // namespace

// Times must ascend and hold at least one key. Before the first key and after the last the end
// values hold. With times 0 and 2 and values 10 and 30, time 0.5 lies a quarter of the way along
// and gives 15.
float RigTrack::ValueAt(float time) const {
    const auto next = static_cast<size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0 || next == times.size()) {
        return next == 0 ? values.front() : values.back();
    }
    const size_t last = next - 1;
    // Here times[last] <= time < times[next], so the divisor is above zero even where two keys
    // share a time.
    return std::lerp(values[last], values[next], (time - times[last]) / (times[next] - times[last]));
}

const Rig& Rig::Named(std::string_view name) {
    static std::map<std::string, Rig, std::less<>> rigs;
    const auto found = rigs.find(name);
    // Adding to a map does not move its entries, so figures can keep their references. A failed
    // read throws before anything is stored.
    return (found != rigs.end() ? found : rigs.emplace(name, ReadRig(name)).first)->second;
}

const RigClip& Rig::Clip(std::string_view name) const {
    const auto found = clips.find(name);
    if (found == clips.end()) {
        throw std::out_of_range("The figure has no clip " + std::string(name));
    }
    return found->second;
}

void Rig::Sample(const RigClip& clip, float time, std::span<BonePose> poses) const {
    // Starting from rest keeps values of an earlier clip from lingering on bones that this one
    // does not move. The span must have room for every bone.
    std::ranges::transform(bones, poses.begin(), &RigBone::rest);
    for (const RigTrack& track : clip.tracks) {
        // The track's value replaces the rest value; it is not added to it.
        poses[track.bone].*track.property = track.ValueAt(time);
    }
}

} // namespace varnok
