/*
 * Holds the GLSL sources for drawing shadow depth, lit meshes and the sky, cut into pieces that
 * are joined in order. A piece with a version line goes first; the others lean on what stands
 * before them. MeshVertex calls InstancePosition from InstanceHeader and SkyColor from
 * LightingCommon, so it needs both ahead of it. It hands MeshFragment the sun's part of the colour
 * separately, to be scaled by the shadow lookup before tone mapping.
 */
#pragma once

// Shaders of the scene passes. Positions arrive relative to the view origin; lighting is linear and the result
// is tone-mapped before it reaches the sRGB target.
namespace SceneShaders
{
	// For shaders whose pieces bring no version line, such as LightingCommon with MeshFragment.
	// InstanceHeader already has its own.
	constexpr const char* Version = "#version 330 core\n";
	// Goes after the version line and before MeshFragment, the one piece that tests it.
	constexpr const char* SoftShadows = "#define SOFT_SHADOWS\n";

	// The model rows form a 3 x 4 matrix with the translation in w: a row (1, 0, 0, 250) moves x =
	// 50 to 300. Vertex attributes must be bound to these locations.
	constexpr const char* InstanceHeader = R"(#version 330 core
layout(location = 0) in vec3 InPosition;
layout(location = 1) in vec3 InNormal;
layout(location = 2) in vec4 InModelRow0;
layout(location = 3) in vec4 InModelRow1;
layout(location = 4) in vec4 InModelRow2;
layout(location = 5) in vec3 InNormalRow0;
layout(location = 6) in vec3 InNormalRow1;
layout(location = 7) in vec3 InNormalRow2;
vec3 InstancePosition()
{
	vec4 P = vec4(InPosition, 1.0);
	return vec3(dot(InModelRow0, P), dot(InModelRow1, P), dot(InModelRow2, P));
}
)";

	// Follows InstanceHeader. The cascade matrix is a single one here, while MeshVertex declares
	// an array of two under the same name.
	constexpr const char* ShadowVertex = R"(
uniform mat4 CascadeViewProjection;
void main()
{
	gl_Position = CascadeViewProjection * vec4(InstancePosition(), 1.0);
}
)";

	// Empty because depth is written without any colour output.
	constexpr const char* ShadowFragment = R"(#version 330 core
void main() {}
)";

	// Box meshes carry one normal per face, so lighting per vertex is lighting per face: the fragments only look
	// up the sun's shadow and blend between the two colours worked out here.
	constexpr const char* MeshVertex = R"(
uniform mat4 ViewProjection;
uniform mat4 CascadeViewProjection[2];
// Per cascade, how far along its normal a surface looks up its shadow, in centimetres: about a texel, so that a
// surface never finds itself in its own shadow texel.
uniform vec2 CascadeNormalOffset;
uniform vec3 BaseColor;
out vec3 ShadedColor;
out vec3 SunlitExtra;
out vec4 NearShadowPosition;
out vec4 FarShadowPosition;
void main()
{
	vec3 P = InstancePosition();
	vec3 WorldNormal = vec3(dot(InNormalRow0, InNormal), dot(InNormalRow1, InNormal), dot(InNormalRow2, InNormal));
	float NormalLength = length(WorldNormal);
	vec3 N = NormalLength > 1e-6 ? WorldNormal / NormalLength : vec3(0.0, 0.0, 1.0);
	float Facing = max(dot(N, -SunDirection), 0.0);
	vec3 Ambient = mix(GroundAmbient, SkyZenith * 0.6 + SkyHorizon * 0.4, N.z * 0.5 + 0.5) * SkyIntensity;
	// Fog changes slowly over a surface, so it is worked out per vertex too.
	float Distance = length(P);
	vec3 Haze = SkyColor(P / max(Distance, 1e-3) * vec3(1.0, 1.0, 0.15));
	float Fog = 1.0 - exp(-Distance * FogDensity);
	ShadedColor = mix(BaseColor * Ambient, Haze, Fog);
	SunlitExtra = BaseColor * SunLight * (Facing * (1.0 - Fog));
	NearShadowPosition = CascadeViewProjection[0] * vec4(P + N * CascadeNormalOffset.x, 1.0);
	FarShadowPosition = CascadeViewProjection[1] * vec4(P + N * CascadeNormalOffset.y, 1.0);
	gl_Position = ViewProjection * vec4(P, 1.0);
}
)";

	// SunDirection is the way the light travels, hence the minus signs, and must have unit length.
	// ToneMap's two curves meet at 0.8 with the same slope, so no edge shows; 1.0 comes out as
	// about 0.93. Both halves of SkyColor start from SkyHorizon at Up = 0, which hides the seam.
	constexpr const char* LightingCommon = R"(
uniform vec3 SunDirection;
uniform vec3 SunLight;
uniform vec3 SkyZenith;
uniform vec3 SkyHorizon;
uniform vec3 GroundAmbient;
uniform float SkyIntensity;
uniform float FogDensity;
// Colours up to 0.8 pass unchanged, so a sunlit surface shows about its own colour; brighter light rolls off
// smoothly toward white instead of clipping.
vec3 ToneMap(vec3 X)
{
	vec3 Shoulder = 0.8 + 0.2 * (1.0 - exp(-(X - 0.8) * 5.0));
	return clamp(mix(X, Shoulder, step(vec3(0.8), X)), 0.0, 1.0);
}
vec3 SkyColor(vec3 Direction)
{
	float Up = clamp(Direction.z, -1.0, 1.0);
	vec3 Sky = mix(SkyHorizon, SkyZenith, sqrt(max(Up, 0.0)));
	vec3 Below = mix(SkyHorizon, GroundAmbient * 2.0, clamp(-Up * 4.0, 0.0, 1.0));
	vec3 Base = Up >= 0.0 ? Sky : Below;
	float Sun = max(dot(Direction, -SunDirection), 0.0);
	return Base + SunLight * (pow(Sun, 900.0) * 4.0 + pow(Sun, 12.0) * 0.08);
}
)";

	// The shadow positions are used without a divide by w, so the cascade matrices must leave w at
	// 1, as an orthographic projection does. Points at or past the far depth count as lit. Tap
	// holds the map position, the layer and the depth to compare, in that order.
	constexpr const char* MeshFragment = R"(
in vec3 ShadedColor;
in vec3 SunlitExtra;
in vec4 NearShadowPosition;
in vec4 FarShadowPosition;
out vec4 OutColor;
uniform sampler2DArrayShadow ShadowMap;
// Per cascade, the depth bias in the cascade's depth units.
uniform vec2 CascadeBias;
// The near cascade is sharp around the camera; past its square the far one takes over. Each filtered comparison
// blends the four nearest texels.
float SunVisibility()
{
	vec3 Near = NearShadowPosition.xyz * 0.5 + 0.5;
	bool bInNear = all(greaterThan(Near.xy, vec2(0.01))) && all(lessThan(Near.xy, vec2(0.99))) && Near.z < 1.0;
	vec3 P = bInNear ? Near : FarShadowPosition.xyz * 0.5 + 0.5;
	if (P.z >= 1.0)
	{
		return 1.0;
	}
	vec4 Tap = vec4(P.xy, bInNear ? 0.0 : 1.0, P.z - (bInNear ? CascadeBias.x : CascadeBias.y));
#ifdef SOFT_SHADOWS
	// Close to the camera a texel covers a few pixels: four filtered taps half a texel apart smooth its steps
	// away. The far cascade takes the same four taps on one spot, which is its single tap: a software rasteriser
	// runs both sides of a branch, so one path of four taps is cheaper than four plus one.
	vec2 Texel = bInNear ? 0.5 / vec2(textureSize(ShadowMap, 0).xy) : vec2(0.0);
	float Sum = texture(ShadowMap, Tap + vec4(-Texel.x, -Texel.y, 0.0, 0.0));
	Sum += texture(ShadowMap, Tap + vec4(Texel.x, -Texel.y, 0.0, 0.0));
	Sum += texture(ShadowMap, Tap + vec4(-Texel.x, Texel.y, 0.0, 0.0));
	Sum += texture(ShadowMap, Tap + vec4(Texel.x, Texel.y, 0.0, 0.0));
	return Sum * 0.25;
#else
	return texture(ShadowMap, Tap);
#endif
}
void main()
{
	OutColor = vec4(ToneMap(ShadedColor + SunlitExtra * SunVisibility()), 1.0);
}
)";

	// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle that covers the
	// screen without vertex attributes. Its depth is exactly 1, so over a buffer cleared to 1 the
	// depth test must let equal values pass.
	constexpr const char* SkyVertex = R"(#version 330 core
uniform vec3 ViewForward;
uniform vec3 ViewRightScaled;
uniform vec3 ViewUpScaled;
out vec3 ViewRay;
void main()
{
	vec2 Corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
	ViewRay = ViewForward + Corner.x * ViewRightScaled + Corner.y * ViewUpScaled;
	// On the far plane, so that only pixels no mesh covers are shaded.
	gl_Position = vec4(Corner, 1.0, 1.0);
}
)";

	// Rays are longer toward the corners, so each is normalised before SkyColor reads its z as
	// height.
	constexpr const char* SkyFragment = R"(
in vec3 ViewRay;
out vec4 OutColor;
void main()
{
	OutColor = vec4(ToneMap(SkyColor(normalize(ViewRay))), 1.0);
}
)";
} // namespace SceneShaders
