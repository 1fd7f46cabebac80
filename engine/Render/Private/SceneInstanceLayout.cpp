/*
 * Packs a transform into the 21 floats of one instance and describes that packing to OpenGL.
 * Floats 0 to 11 are three model rows of four, and 12 to 20 are three normal rows of three.
 * WriteInstance and PointInstanceAttributes must agree on these offsets, and both attribute
 * functions act on the vertex array that is bound.
 */
#include "SceneInstanceLayout.h"

namespace SceneInstanceLayout
{
	void WriteInstance(const FTransform& Transform, const FVector& Origin, float* Out)
	{
		const FVector Scale = Transform.GetScale3D();
		const FVector Axes[3] = {Transform.Rotation.GetAxisX(), Transform.Rotation.GetAxisY(),
								 Transform.Rotation.GetAxisZ()};
		const FVector Location = Transform.GetTranslation() - Origin;
		for (int32 Row = 0; Row < 3; ++Row)
		{
			for (int32 Column = 0; Column < 3; ++Column)
			{
				// Column c of the matrix is axis c times its scale; row 1, column 2 lands in float
				// 6, its normal counterpart in float 17.
				Out[Row * 4 + Column] = static_cast<float>(Axes[Column][Row] * Scale[Column]);
				// The normal matrix of a rotation times a scale is the rotation times the inverse scale; a
				// flattened axis contributes nothing.
				const double InverseScale = FMath::Abs(Scale[Column]) < UE_SMALL_NUMBER ? 0.0 : 1.0 / Scale[Column];
				Out[12 + Row * 3 + Column] = static_cast<float>(Axes[Column][Row] * InverseScale);
			}
			Out[Row * 4 + 3] = static_cast<float>(Location[Row]);
		}
	}

	void EnableInstanceAttributes()
	{
		for (GLuint Attribute = ModelRowAttribute; Attribute < NormalRowAttribute + 3; ++Attribute)
		{
			glEnableVertexAttribArray(Attribute);
			glVertexAttribDivisor(Attribute, 1);
		}
	}

	void PointInstanceAttributes(GLuint Buffer, int32 FirstInstance)
	{
		glBindBuffer(GL_ARRAY_BUFFER, Buffer);
		// The instanced draw call takes no first instance, so the pointers are shifted instead:
		// instance 10 starts at byte 840.
		const size_t ByteOffset = static_cast<size_t>(FirstInstance) * Stride;
		for (GLuint Row = 0; Row < 3; ++Row)
		{
			glVertexAttribPointer(ModelRowAttribute + Row, 4, GL_FLOAT, GL_FALSE, Stride,
								  reinterpret_cast<const void*>(ByteOffset + Row * 4 * sizeof(float)));
			glVertexAttribPointer(NormalRowAttribute + Row, 3, GL_FLOAT, GL_FALSE, Stride,
								  reinterpret_cast<const void*>(ByteOffset + (12 + Row * 3) * sizeof(float)));
		}
	}
} // namespace SceneInstanceLayout
