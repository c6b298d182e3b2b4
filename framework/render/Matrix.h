#pragma once
// The 2D affine transform of the drawing API, nine floats read as a 3 x 3 matrix
// in rows acting on row vectors (x, y, 1): a point maps to
// (m0 x + m3 y + m6, m1 x + m4 y + m7). Applying M and then A is M A.
// Every changing operation returns the matrix, so calls chain.

#include <cstdint>
#include <span>

#include "framework/core/Object.h"

namespace tovel::vanta::graphics {

class Matrix : public core::Object {
  public:
    static const float identityMatrix_[9];

    Matrix();
    Matrix(const Matrix& transform);
    Matrix& operator=(const Matrix& transform);

    Matrix& Reset();
    Matrix& Set(const Matrix& transform);
    // The first matrix.size() values (normally 9); more end in IndexOutOfRangeException.
    Matrix& SetValues(std::span<const float> matrix);
    void GetValues(std::span<float> matrix) const;
    bool IsIdentity() const;

    // M = M t (the matrix, then t). A null array raises NullReferenceException.
    Matrix& PostConcat(const float* t);
    Matrix& PostConcat(const Matrix& t) { return PostConcat(t.mtx_); }
    // M = t M (t, then the matrix).
    Matrix& PreConcat(const float* t);
    Matrix& PreConcat(const Matrix& t) { return PreConcat(t.mtx_); }
    // M = a b.
    Matrix& SetConcat(const float* a, const float* b);
    Matrix& SetConcat(const Matrix& a, const Matrix& b) { return SetConcat(a.mtx_, b.mtx_); }

    // NaN arguments raise ArgumentException and leave the matrix as it was.
    Matrix& PostTranslate(float x, float y);
    Matrix& PreTranslate(float x, float y);
    // About the pivot (px, py); (0, 0) counts as no pivot.
    Matrix& PostScale(float x, float y, float px = 0, float py = 0);
    Matrix& PreScale(float x, float y, float px = 0, float py = 0);
    // A positive angle (degrees) turns +x towards +y.
    Matrix& PostRotate(float angle, float px = 0, float py = 0);
    Matrix& PreRotate(float angle, float px = 0, float py = 0);
    Matrix& SetTranslate(float x, float y) { return Reset().PostTranslate(x, y); }
    Matrix& SetScale(float x, float y, float px = 0, float py = 0) {
        return Reset().PostScale(x, y, px, py);
    }
    Matrix& SetRotate(float angle, float px = 0, float py = 0) {
        return Reset().PostRotate(angle, px, py);
    }

    static core::Ref<Matrix> Translate(float x, float y);
    static core::Ref<Matrix> Scale(float x, float y, float px = 0, float py = 0);
    static core::Ref<Matrix> Rotate(float angle, float px = 0, float py = 0);
    // Shared scratch matrices, valid until the next call of the same kind.
    static Matrix& TranslateTemporary(float x, float y);
    static Matrix& ScaleTemporary(float x, float y, float px = 0, float py = 0);
    static Matrix& RotateTemporary(float angle, float px = 0, float py = 0);

    void MapPoints(float& x, float& y) const {
        const float ox = x, oy = y;
        x = ox * mtx_[0] + oy * mtx_[3] + mtx_[6];
        y = ox * mtx_[1] + oy * mtx_[4] + mtx_[7];
    }
    // Pairs of src into the same places of dst (which may be src).
    void MapPoints(std::span<const float> src, std::span<float> dst) const;
    void MapPoints(std::span<float> pts) const { MapPoints(pts, pts); }

    // By value (nine floats compared with ==); the hash agrees.
    bool Equals(const core::Object* obj) const override;
    int32_t GetHashCode() const override;

    float mtx_[9];

  private:
    float mul_[9];
    float set_[9];
};

}  // namespace tovel::vanta::graphics
