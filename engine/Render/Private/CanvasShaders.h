#pragma once

// Shaders of the canvas pass. A vertex's mode is Sample x 4 + blend mode. The output is premultiplied, so one
// blend state serves every mode: additive is premultiplied with no coverage of what lies below.
//
// Plain shapes get a program without a sampler: a software rasteriser runs both sides of a branch, so one
// program for everything would make every rectangle pay for the texture lookups of pictures and text.
namespace CanvasShaders
{
	constexpr float SampleNone = 0.0f;
	constexpr float SampleImage = 1.0f;
	constexpr float SampleCoverage = 2.0f;

	constexpr const char* Vertex = R"(#version 330 core
layout(location = 0) in vec2 InPosition;
layout(location = 1) in vec2 InTexCoord;
layout(location = 2) in vec4 InColor;
layout(location = 3) in float InMode;
uniform vec2 CanvasScale;
out vec2 TexCoord;
out vec4 Color;
flat out int Mode;
void main()
{
	TexCoord = InTexCoord;
	Color = InColor;
	Mode = int(InMode + 0.5);
	gl_Position = vec4(InPosition.x * CanvasScale.x - 1.0, 1.0 - InPosition.y * CanvasScale.y, 0.0, 1.0);
}
)";

	constexpr const char* BlendCommon = R"(#version 330 core
in vec2 TexCoord;
in vec4 Color;
flat in int Mode;
out vec4 OutColor;
void WriteBlended(vec4 C, int Blend)
{
	if (Blend == 0)
	{
		OutColor = vec4(C.rgb, 1.0);
	}
	else if (Blend == 1)
	{
		if (C.a < 0.5)
		{
			discard;
		}
		OutColor = vec4(C.rgb, 1.0);
	}
	else if (Blend == 2)
	{
		OutColor = vec4(C.rgb * C.a, C.a);
	}
	else
	{
		OutColor = vec4(C.rgb * C.a, 0.0);
	}
}
)";

	constexpr const char* PlainFragment = R"(
void main()
{
	WriteBlended(Color, Mode - (Mode / 4) * 4);
}
)";

	// One lookup for both kinds: a picture tints by its texels, text takes its alpha from the atlas' coverage.
	constexpr const char* SampledFragment = R"(
uniform sampler2D Image;
void main()
{
	int Sample = Mode / 4;
	vec4 Texel = texture(Image, TexCoord);
	vec4 C = Sample == 1 ? Color * Texel : vec4(Color.rgb, Color.a * Texel.r);
	WriteBlended(C, Mode - Sample * 4);
}
)";
} // namespace CanvasShaders
