#pragma once

#include "CoreMinimal.h"
#include <epoxy/gl.h>

// How a drawn mesh instance reaches the mesh shaders: the rows of its model matrix (relative to the view
// origin) and of its normal matrix, read once per instance.
namespace SceneInstanceLayout
{
	constexpr GLuint PositionAttribute = 0;
	constexpr GLuint NormalAttribute = 1;
	constexpr GLuint ModelRowAttribute = 2;	 // three vec4
	constexpr GLuint NormalRowAttribute = 5; // three vec3
	constexpr int32 FloatsPerInstance = 21;
	constexpr GLsizei Stride = FloatsPerInstance * sizeof(float);

	// Writes the instance's 21 floats; the translation is taken relative to Origin to keep float precision far
	// from the world origin.
	void WriteInstance(const FTransform& Transform, const FVector& Origin, float* Out);
	// Marks the instance attributes of the bound vertex array as per-instance.
	void EnableInstanceAttributes();
	// Points the bound vertex array's instance attributes into Buffer, starting at instance FirstInstance.
	void PointInstanceAttributes(GLuint Buffer, int32 FirstInstance);
} // namespace SceneInstanceLayout
